// The official forms' layouts read from "irforms.frm": per form its pages,
// per page its image and its boxes. A box's position in its page's list is
// the index the fillers write by. Plain C++, so the generator that writes the
// file walks the same declarations as the reader.
#pragma once

#include "model/TOwningList.h"

#include <string>

class TLineReader;

// A list of the layout file: empty at creation (CurrentIndex -1); a load makes
// its first item current when it read any.
template <class T> class TLayoutList : public TOwningList<T> {
public:
  TLayoutList() { this->Clear(); }

  template <class A> void Io(A& ar) {
    int n = this->Count();
    ar.Count(n);
    if constexpr (A::IsLoading) {
      this->Clear();
      for (int i = 0; i < n; ++i) {
        auto item = std::make_unique<T>();
        item->Io(ar);  // an item that fails part-way is not added
        this->Append(std::move(item));
        if (this->CurrentIndex < 0) this->CurrentIndex = 0;
      }
    } else {
      for (auto& item : *this) item->Io(ar);
    }
  }
};

// One box.
class TFormRecord {
public:
  int BoxNumber = 0;
  std::string Kind = "S";  // a first character "m" marks a multi-line box
  std::string FontName = "Arial";
  int FontSize = 9;  // points
  int Colour = 0;    // red in the low byte, then green, then blue
  int Style = 0;     // 0 regular, 1 bold, 2 italic, 3 bold italic
  std::string BoxName;
  int Top = 0, Left = 0, Bottom = 0, Right = 0;  // image units
  std::string Text;  // Windows-1252; a multi-line box's lines each end in CR LF
  int RightAlign = 0;  // single-line and right-aligned, whatever the Kind

  bool MultiLine() const { return !Kind.empty() && Kind[0] == 'm'; }

  template <class A> void Io(A& ar) {
    ar.Integer(BoxNumber);
    ar.Text(Kind);
    ar.Text(FontName);
    ar.Integer(FontSize);
    ar.Integer(Colour);
    ar.Integer(Style);
    ar.Text(BoxName);
    ar.Integer(Top);  // the rectangle is stored top, left, bottom, right
    ar.Integer(Left);
    ar.Integer(Bottom);
    ar.Integer(Right);
    if (MultiLine())
      ar.SixLines(Text);
    else
      ar.Text(Text);
    ar.Integer(RightAlign);
  }
};

class TFormRecordList : public TLayoutList<TFormRecord> {};

class TFormPage {
public:
  int PageNumber = -1;  // 1 to 8 within the form; the fillers go by it
  int Landscape = 0;
  std::string ImageFile;  // in the folder "IRFORMS" beside the program
  TFormRecordList Records;

  template <class A> void Io(A& ar) {
    ar.Integer(PageNumber);
    ar.Integer(Landscape);
    ar.Text(ImageFile);
    Records.Io(ar);
  }
};

class TFormPageList : public TLayoutList<TFormPage> {};

class TFormIRForm {
public:
  std::string FormCode;  // "SA100"
  std::string Text1, Text2;
  TFormPageList Pages;

  template <class A> void Io(A& ar) {
    ar.Text(FormCode);
    ar.Text(Text1);
    ar.Text(Text2);
    Pages.Io(ar);
  }
};

class TFormIRFormList : public TLayoutList<TFormIRForm> {
public:
  // Clears the list and reads the whole file. TInOutError naming the line
  // where a number is missing or the file ends early; the forms read whole
  // before it stay.
  void Load(TLineReader& reader);
  // The file's bytes, lines ending in CR LF.
  std::string Text();
};

// Both none (nullptr) when nothing matches. Form codes compare in upper case.
TFormIRForm* FindForm(TFormIRFormList& forms, const std::string& code);
TFormPage* FindPage(TFormPageList& pages, int number);

// An index outside the list is ignored (and logged in debug builds): a filler
// never writes past the end of a page.
void SetRecordText(TFormRecordList& records, int index, const std::string& text);
// How many writes so far fell outside their page: a layout short of the boxes
// its filler writes. The layout checks read it.
int BoxesMissed();

// "irforms.frm" in the program's folder; TInOutError as Load, or naming the
// file when it cannot be read.
inline constexpr char FormLayoutsFileName[] = "irforms.frm";
void LoadFormLayoutFile(TFormIRFormList& forms, const std::string& path);
