#pragma once
// The game's built-in pictures, decoded once and shared by every window that shows them.
// A picture file that holds exactly the bytes of a built-in picture (the skin that brings back
// the built-in look ships such copies) is served from the shared copy instead of being decoded
// a second time: applying that skin costs a few file reads, not a few hundred milliseconds,
// and no picture is held twice in memory.
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The program's one store of built-in pictures; every window that shows them is handed it.
class PictureStore {
  public:
    PictureStore();
    // Waits for the worker.
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Starts decoding the built-in pictures under the given resource folders (":/images/main"
    // and so on), the largest first, on a worker thread, while the windows are being built. A
    // picture asked for before the worker reaches it is decoded by the caller; one the worker
    // is decoding is waited for.
    // After the largest picture it takes the digests of the picture files under `skinFolders`
    // that could be copies of built-in pictures, so that applying such a skin at start reads
    // none of them; then come the other pictures, and last those under `laterFolders`, for
    // windows that show after the first one.
    void prefetchBuiltInPictures(const QStringList& folders, const QStringList& skinFolders = {},
                                 const QStringList& laterFolders = {});

    // Waits for the prefetching worker to finish (at the end of start-up and before the
    // program ends).
    void finishPrefetch();

    // The built-in picture at a resource path (":/images/..."), decoded on first use, in the
    // game's language and at the screen's density (atScreenDensity): a picture that carries words
    // may have a variant in a subfolder named by a language's code
    // (":/images/main/de/BtnSetting_up.png", components/language_folders.h), which stands in for
    // it while that is the language (`QLocale()`).
    QImage builtInPicture(const QString& resourcePath);
    // The resource path `builtInPicture` reads for a picture in the game's language now.
    static QString inLanguage(const QString& resourcePath);
    // The resource path of the picture's form for the screen: on a screen of more than one
    // pixel a unit (`QGuiApplication::devicePixelRatio`), its form at twice the pixels
    // (":/images/main/X@2x.png") where there is one, whose device pixel ratio is 2; else the
    // picture itself. The dense forms are never decoded for a screen of one pixel a unit.
    static QString atScreenDensity(const QString& resourcePath);
    // Whether the picture has a variant in any other language (it carries words).
    static bool hasLanguageVariant(const QString& resourcePath);

    // The shared copy of the built-in picture whose file bytes equal the file at `filePath`,
    // or a null image when there is none (the caller then reads the file itself). A real path
    // (no links, no "..") finds the worker's digests. A copy of a picture that carries words
    // gives that picture in the game's language, whichever language the copy is of.
    QImage builtInPictureLike(const QString& filePath);

    // Forgets the decoded pictures that no window holds any more.
    void releaseUnusedPictures();

    // What the store does, as it does it; set before prefetching. `decoding` is called on the
    // thread that decodes a picture, just before it does; `waiting` when a caller is about to
    // wait for the worker to finish a picture (with the store locked: it must not call back).
    struct Observer {
        std::function<void(const QString& resourcePath, bool onWorker)> decoding;
        std::function<void(const QString& resourcePath)> waiting;
    };
    void setObserver(Observer observer);

    struct State; // the pictures, the queues and the worker (picture_store.cpp)

  private:
    std::unique_ptr<State> s_;
};

// Points the reader straight at Qt's own PNG reader for a file known to be a PNG picture:
// left to find a reader, Qt first loads every image plugin (and the libraries behind them) to
// ask each one.
void readAsPng(QImageReader& reader);

// The real path of an existing file, under which its digest is kept: the real path of its
// folder, found once per folder in `realFolders`, and its name; a file that is itself a link
// is followed. A skin names a hundred pictures in a few folders, and finding a real path asks
// the file system about every part of it.
QString realFilePath(const QFileInfo& info, QHash<QString, QString>& realFolders);
