// One running FR2001 per user. The first start holds a lock file and listens
// on a local socket, both in the user's runtime folder. A later start with a
// document path writes it to the hand-over file "fr2001cl.dat" there, sends
// the token "Fiscora2001OpenFile" and waits for the running program's answer
// before it ends; a second lock makes later starts take turns, so no path is
// written over before it has been read.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>
#include <string>

inline constexpr char OpenFileToken[] = "Fiscora2001OpenFile";
inline constexpr char HandOverFileName[] = "fr2001cl.dat";

class TSingleInstance {
public:
  explicit TSingleInstance(std::string runtimeFolder);
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // True for the first start, which then owns the instance and listens.
  bool Acquire();

  // A later start: hands the path to the running program. "" once it has
  // answered, otherwise what went wrong.
  QString HandOver(const std::string& path);

  // The first start's own path takes the same way through the hand-over
  // file, and arrives once the event loop runs.
  void HandOverOwnPath(const std::string& path);

  // Called with each path read from the hand-over file ("" when it was
  // empty), after the sender has had its answer.
  std::function<void(const std::string&)> OnPath;

  std::string HandOverFile() const { return Folder + HandOverFileName; }

private:
  void Answer(class QLocalSocket* socket);
  void Deliver(const std::string& path);
  std::string TakePath();

  std::string Folder;
  QLockFile Instance;
  QLockFile Turn;
  QLocalServer Server;
};
