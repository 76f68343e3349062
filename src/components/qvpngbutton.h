// TQVPngButton: the image button every clickable picture of the game is made of.
//
// It shows one of four pictures chosen by its state (up, pressed, disabled, pointer over),
// may place a caption beside, above, below or on the picture, works as a push button or as a
// toggle that stays down, may draw a thin raised or sunken edge and may pop up a drop-down
// menu. It paints nothing under its picture unless it is made opaque, so the window's
// background shows through the picture's transparent pixels.
//
// The button repaints only when something it draws has changed.
#pragma once
#include <QMargins>

#include <QColor>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class QImage;

class TQVPngButton : public QWidget {
    Q_OBJECT

  public:
    // Position of the caption relative to the picture (tpLeft: caption left of the picture).
    enum TTextPos { tpNone = 0, tpLeft = 1, tpRight = 2, tpAbove = 3, tpBelow = 4, tpOnGlyph = 5 };
    Q_ENUM(TTextPos)
    // Which picture is shown; gsNone shows none.
    enum TGlyphState { gsDisabled = 0, gsDown = 1, gsUp = 2, gsOver = 3, gsNone = 4 };
    Q_ENUM(TGlyphState)
    enum TButtonStyle { btFlat = 0, btSpeed = 1, btNormal = 2, btSpeedFlat = 3 };
    Q_ENUM(TButtonStyle)
    enum TDropDownMenuPos { dmpBottom = 0, dmpRight = 1 };
    Q_ENUM(TDropDownMenuPos)
    // The pressed state; bsExclusive means down because Down holds it.
    enum TButtonState { bsUp = 0, bsDisabled = 1, bsDown = 2, bsExclusive = 3 };
    Q_ENUM(TButtonState)

    // Published under their game names, so a skin can set any of them by name.
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ isButtonEnabled WRITE setEnabled)
    Q_PROPERTY(TTextPos TextPosition READ textPosition WRITE setTextPosition)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(bool GlyphTransparent READ glyphTransparent WRITE setGlyphTransparent)
    Q_PROPERTY(TGlyphState GlyphState READ glyphState WRITE setGlyphState)
    Q_PROPERTY(TButtonStyle ButtonStyle READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(bool Down READ isDown WRITE setDown)
    Q_PROPERTY(bool Border READ border WRITE setBorder)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool Shadow READ shadow WRITE setShadow)
    Q_PROPERTY(QPixmap GlyphDisable READ glyphDisable WRITE setGlyphDisable)
    Q_PROPERTY(QPixmap GlyphDown READ glyphDown WRITE setGlyphDown)
    Q_PROPERTY(QPixmap GlyphUp READ glyphUp WRITE setGlyphUp)
    Q_PROPERTY(QPixmap GlyphOver READ glyphOver WRITE setGlyphOver)
    Q_PROPERTY(int Margin READ margin WRITE setMargin)
    Q_PROPERTY(int ModalResult READ modalResult WRITE setModalResult)
    Q_PROPERTY(QMenu* DropDownMenu READ dropDownMenu WRITE setDropDownMenu)
    Q_PROPERTY(bool MarkDropDown READ markDropDown WRITE setMarkDropDown)
    Q_PROPERTY(TDropDownMenuPos MenuPosition READ menuPosition WRITE setMenuPosition)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(QString Hint READ hint WRITE setHint)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    // The colour of the keyboard focus mark; a skin may set it to suit its pictures.
    Q_PROPERTY(QColor FocusColor READ focusColor WRITE setFocusColor)

    explicit TQVPngButton(QWidget* parent = nullptr);
    ~TQVPngButton() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // The button's own Enabled. isEnabled() is also false while the window is disabled
    // during a long action; the button then keeps its enabled look but takes no input.
    bool isButtonEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

    TTextPos textPosition() const { return m_textPosition; }
    void setTextPosition(TTextPos position);

    // False: the client rectangle is filled with the window's colour before drawing.
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // Kept for skins; pictures are always drawn with their own alpha.
    bool glyphTransparent() const { return m_glyphTransparent; }
    void setGlyphTransparent(bool glyphTransparent);

    // The picture shown now. Only gsOver and gsNone stick; any other value is recomputed
    // from the pressed state.
    TGlyphState glyphState() const;
    void setGlyphState(TGlyphState state);

    // Changing the style leaves Down as it is.
    TButtonStyle buttonStyle() const { return m_buttonStyle; }
    void setButtonStyle(TButtonStyle style);

    // Only btSpeed and btSpeedFlat buttons can be down; on other styles false is stored.
    bool isDown() const { return m_down; }
    void setDown(bool down);

    bool border() const { return m_border; }
    void setBorder(bool border);

    // Caption colour; an invalid colour means the palette's window-text colour.
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& colour);

    bool shadow() const { return m_shadow; }
    void setShadow(bool shadow);

    QPixmap glyphDisable() const { return glyph(gsDisabled); }
    QPixmap glyphDown() const { return glyph(gsDown); }
    QPixmap glyphUp() const { return glyph(gsUp); }
    QPixmap glyphOver() const { return glyph(gsOver); }
    // A null picture empties the slot.
    void setGlyphDisable(const QPixmap& picture) { setGlyph(gsDisabled, picture); }
    void setGlyphDown(const QPixmap& picture) { setGlyph(gsDown, picture); }
    void setGlyphUp(const QPixmap& picture) { setGlyph(gsUp, picture); }
    void setGlyphOver(const QPixmap& picture) { setGlyph(gsOver, picture); }
    void setGlyphDisable(const QImage& picture);
    void setGlyphDown(const QImage& picture);
    void setGlyphUp(const QImage& picture);
    void setGlyphOver(const QImage& picture);

    // -1: none; any other value is added to the picture's x. Values below -1 are ignored.
    int margin() const { return m_margin; }
    void setMargin(int margin);

    // Room kept free of the caption at the button's edges, for a picture that carries an
    // icon at one end and leaves the rest for the caption. None by default.
    QMargins captionInsets() const { return m_captionInsets; }
    void setCaptionInsets(const QMargins& insets);

    // Non-zero: a click on a button inside a QDialog ends the dialog with this result.
    int modalResult() const { return m_modalResult; }
    void setModalResult(int result) { m_modalResult = result; }

    // Popped up on a press. The button forgets a menu that is destroyed.
    QMenu* dropDownMenu() const { return m_menu.data(); }
    void setDropDownMenu(QMenu* menu);

    bool markDropDown() const { return m_markDropDown; }
    void setMarkDropDown(bool mark);

    TDropDownMenuPos menuPosition() const { return m_menuPosition; }
    void setMenuPosition(TDropDownMenuPos position);

    // Free integer for the game's own use; never drawn.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The hint shown as a tool tip; "\r\n" breaks lines.
    QString hint() const { return m_hint; }
    void setHint(const QString& hint);
    bool showHint() const { return m_showHint; }
    void setShowHint(bool show) { m_showHint = show; }

    // Runs a click as a release inside would: the dialog result, then clicked().
    void click();
    // Space or Enter on the focused button: the press and the release a mouse would make in
    // its middle (a toggle flips), so the game hears the same press as from the mouse.
    void pressByKey(Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The keyboard focus mark: a rounded outline drawn over the picture while the button has
    // the keyboard's focus and the keyboard brought it there (Tab, Shift+Tab or a key on the
    // button), so a mouse player never sees it.
    QColor focusColor() const { return m_focusColor; }
    void setFocusColor(const QColor& colour);
    bool focusMarkShown() const { return m_focusMark && hasFocus(); }

    // The pressed state as last changed by input or by Down; a paint turns bsExclusive
    // into bsDown while Down holds.
    TButtonState buttonState() const { return m_state; }
    bool isMouseInControl() const { return m_mouseInControl; }

    QSize sizeHint() const override { return {40, 40}; }

  signals:
    void clicked();
    // Only for a button that is down when the second press of a double-click arrives.
    void doubleClicked();
    // Every press that reaches the button, before it reacts; the game plays press sounds here.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMove(Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseEnter();
    void mouseLeave();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    enum class Edge { None, Raised, Sunken };

    // Everything a paint draws that depends on the button's state; two equal looks paint
    // the same pixels, so a change of state repaints only when its look changes.
    struct Look {
        Edge edge = Edge::None;
        qint64 glyphKey = 0;
        QPoint glyphPos;
        bool mark = false;
        QPoint markPos;
        bool caption = false;
        bool captionDisabled = false;
        QRect captionRect;
        bool focusMark = false;
        bool operator==(const Look&) const = default;
    };

    TButtonState paintedState() const;
    const QPixmap& glyph(TGlyphState slot) const;
    bool hasGlyph(TGlyphState slot) const;
    const QPixmap& shownGlyph(TGlyphState state) const;
    Look look() const;
    void refresh(const Look& before);
    void normalizeForPaint();
    void setGlyph(TGlyphState slot, const QPixmap& picture);
    void setGlyph(TGlyphState slot, const QImage& picture);
    void updateIfCaptionShown();
    void drawEdge(QPainter& painter, Edge edge) const;
    void pressStep(QMouseEvent* event);
    void releaseStep(Qt::MouseButton button, QPointF pos);
    bool popupDropDown();
    QPoint dropDownPoint() const;
    static bool inside(QPointF pos, QSize size);
    void drawDropDownMark(QPainter& painter, QPoint anchor) const;
    void drawCaption(QPainter& painter, const Look& look) const;
    void drawFocusMark(QPainter& painter) const;

    QString m_caption;
    QString m_hint;
    TTextPos m_textPosition = tpNone;
    bool m_transparent = true;
    bool m_glyphTransparent = true;
    TGlyphState m_glyphState = gsUp;
    TButtonStyle m_buttonStyle = btSpeed;
    bool m_down = false;
    bool m_border = true;
    QColor m_fontColor;
    bool m_shadow = false;
    // A glyph given as an image becomes a pixmap when it is first shown, so the pictures of
    // states that never show cost nothing; the image's key makes setting the picture the
    // button already has a no-op.
    mutable QPixmap m_glyphs[4];
    mutable QImage m_glyphImages[4];
    qint64 m_glyphImageKeys[4] = {};
    int m_margin = -1;
    QMargins m_captionInsets;
    int m_modalResult = 0;
    QPointer<QMenu> m_menu;
    QMetaObject::Connection m_menuDestroyed;
    bool m_markDropDown = true;
    TDropDownMenuPos m_menuPosition = dmpBottom;
    int m_tag = 0;
    bool m_showHint = true;

    bool m_ownEnabled = true; // Enabled as of the last EnabledChange
    TButtonState m_state = bsUp;
    bool m_mouseInControl = false;
    bool m_dragging = false;
    bool m_menuTracking = false;
    bool m_focusMark = false; // the keyboard brought the focus here
    QColor m_focusColor{255, 246, 222};
    QColor m_shadowColor{0x80, 0x80, 0x80};
};
