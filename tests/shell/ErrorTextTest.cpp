#include "shell/ErrorText.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/TInOutError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

// The save message says what is wrong in the user's terms, mentions the file
// on disk only when there is one, and keeps the system's words for a second
// line.
TEST(SaveFailure, SaysWhatIsWrongWithTheFolderAndMentionsOnlyAFileThatIsThere) {
  const struct {
    int SystemError;
    bool FileOnDisk;
    const char* Words;
  } cases[] = {
      {ENOENT, false, "The folder /home/ann/Tax does not exist. The document was not saved."},
      {ENOENT, true,
       "The folder /home/ann/Tax does not exist. The document was not saved; ann.tax on disk is "
       "as it was."},
      {EACCES, false, "You cannot write in the folder /home/ann/Tax. The document was not saved."},
      {EACCES, true,
       "You cannot write in the folder /home/ann/Tax. The document was not saved; ann.tax on "
       "disk is as it was."},
      {EROFS, false, "You cannot write in the folder /home/ann/Tax. The document was not saved."},
      {ENOSPC, false,
       "The disk that holds the folder /home/ann/Tax is full. The document was not saved."},
      {ENOSPC, true,
       "The disk that holds the folder /home/ann/Tax is full. The document was not saved; ann.tax "
       "on disk is as it was."},
      {EIO, true, "The document was not saved; ann.tax on disk is as it was."},
      {0, false, "The document was not saved."},
  };
  const std::string path = "/home/ann/Tax/ann.tax";
  for (const auto& c : cases) {
    const TInOutError error(path, 0, "cannot write: what the system said", c.SystemError);
    EXPECT_EQ(SaveFailure(path, error, c.FileOnDisk),
              QString(c.Words) + "\n/home/ann/Tax/ann.tax: cannot write: what the system said")
        << c.SystemError << ' ' << c.FileOnDisk;
  }
}

// The folder named is the one the file layer wrote to, and the layer's own
// failure carries what the message needs.
TEST(SaveFailure, NamesTheFolderTheFileLayerFoundMissing) {
  QTemporaryDir temp;
  const std::string path = temp.path().toStdString() + "/missing/ann.tax";
  try {
    WriteFileAtomically(path, "document");
    FAIL() << "a file was written into a folder that does not exist";
  } catch (const TInOutError& error) {
    const QString message = SaveFailure(path, error, false);
    EXPECT_TRUE(message.startsWith("The folder " + temp.path() +
                                   "/missing does not exist. The document was not saved.\n"))
        << message.toStdString();
  }
}
