// TFormRules: the rules of the game for the player to read, opened by F1 or the main window's
// "?" button. A tool window of the main window, dressed like the information window: its
// background picture, the game's fonts, a close button; Esc closes it too. The text wraps to
// the window's width and scrolls only up and down.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class PictureStore;
class QLabel;
class QTextBrowser;
class TImage;
class TQVPngButton;
class WindowGroup;

class TFormRules : public QWidget {
    Q_OBJECT
  public:
    // A child window of the main window.
    TFormRules(QWidget* mainWindow, PictureStore& pictures);

    static constexpr int WindowWidth = 600;
    static constexpr int WindowHeight = 620;

    // One part of the rules: its heading and its paragraphs, in the current language. A
    // paragraph's `term` (a bonus, a key) is shown in bold before its text.
    struct Paragraph {
        QString term;
        QString text;
    };
    struct Section {
        QString heading;
        std::vector<Paragraph> paragraphs;
    };
    static std::vector<Section> sections();
    // The whole text as the window shows it.
    static QString rulesHtml();

    // Shown (centred on the main window the first time, where it was left afterwards) and
    // brought to the front.
    void showRules();

    TImage* ImageBgn = nullptr;
    QLabel* LTitle = nullptr;

  signals:
    // The window came on screen or went (closed, Esc, the whole game hidden).
    void shownChanged(bool shown);

  public:
    QTextBrowser* Text = nullptr;
    TQVPngButton* BtnClose = nullptr;

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void retranslate();

    QWidget* mainWindow_;
    bool placed_ = false;
};

// The rules window, made the first time it is asked for; most games never open it. It is
// shaped and dragged by the window group, alone.
class RulesWindow {
  public:
    RulesWindow(QWidget* mainWindow, PictureStore& pictures, WindowGroup& windows);
    ~RulesWindow();
    void show();
    // The window once made; null before.
    TFormRules* window() const { return window_.get(); }
    // Told whenever the window comes on screen or goes.
    std::function<void(bool shown)> shownChanged;
    // Dresses the window in the current skin; called when it is made.
    std::function<void(QWidget* window)> dress;

  private:
    QWidget* mainWindow_;
    PictureStore& pictures_;
    WindowGroup& windows_;
    std::unique_ptr<TFormRules> window_;
};
