#include "main_window/look_view.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

namespace obt {

QColor toQColor(Colour c) {
  if (c & 0x80000000u) {
    switch (c) {
      case kSysWindowBackground:
        return QColor(255, 255, 255);
      case kSysAppWorkspace:
        return QColor(171, 171, 171);
      case kSysButtonFace:
        return QColor(240, 240, 240);
      default:  // window text, button text
        return QColor(0, 0, 0);
    }
  }
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QBrush hatchBrush(Hatch h) {
  switch (h) {
    case Hatch::DownwardDiagonal:
      return {Qt::black, Qt::FDiagPattern};
    case Hatch::Cross:
      return {Qt::black, Qt::CrossPattern};
    case Hatch::None:
      break;
  }
  return {};
}

// The design's faces are not free: each is shown in the closest free face. Naming the free face
// directly, rather than through a font substitution, spares a fruitless search for the design's
// face at start.
QString freeFace(std::string_view face) {
  if (face == kComicSansMS) return QStringLiteral("Comic Neue");
  if (face == kFelixTitling) return QStringLiteral("Quattrocento");
  if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  return qstr(face);
}

QFont toQFont(const FontSpec& f) {
  if (f.face.empty()) return defaultDialogFont();
  QFont font(freeFace(f.face));
  // Points at 96 dots per inch, fixed so the layout does not depend on the screen's resolution.
  font.setPixelSize(static_cast<int>(f.points * 96.0f / 72.0f + 0.5f));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  // A titling face has capitals only.
  if (f.face == kFelixTitling) font.setCapitalization(QFont::AllUppercase);
  return font;
}

QFont defaultDialogFont() {
  QFont font(freeFace("MS Sans Serif"));
  font.setPixelSize(11);
  return font;
}

namespace {

// The classic style, with the fields' sunken edge drawn like the picture boxes' one (its inner
// lower line in the light edge colour, not the button face).
class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameLineEdit) {
      qDrawWinPanel(painter, option->rect, option->palette, true);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  // The menu bar's button for items that do not fit: the three items always fit, so it is never
  // shown, and its picture, a file, would have every image plugin loaded at the start for nothing.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton) return {};
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

}  // namespace

void applyLook() {
  // The classic style draws what the design gives: buttons with a flat face in their own colour
  // and a raised bevel, fields and picture boxes in a sunken three-dimensional border.
  QApplication::setStyle(new ClassicStyle);

  QPalette p;
  const QColor face = toQColor(kSysButtonFace), white(255, 255, 255), black(0, 0, 0);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Window, face);
    p.setColor(g, QPalette::WindowText, black);
    p.setColor(g, QPalette::Button, face);
    p.setColor(g, QPalette::ButtonText, black);
    p.setColor(g, QPalette::Base, white);
    p.setColor(g, QPalette::AlternateBase, face);
    p.setColor(g, QPalette::Text, black);
    p.setColor(g, QPalette::Highlight, QColor(0, 120, 215));
    p.setColor(g, QPalette::HighlightedText, white);
    p.setColor(g, QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(g, QPalette::ToolTipText, black);
  }
  // The three-dimensional edges: highlight, light, shadow and dark shadow, the same on a disabled
  // control (a disabled field keeps the sunken edge of every field).
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Light, white);
    p.setColor(g, QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(g, QPalette::Mid, QColor(160, 160, 160));
    p.setColor(g, QPalette::Dark, QColor(160, 160, 160));
    p.setColor(g, QPalette::Shadow, QColor(105, 105, 105));
  }
  p.setColor(QPalette::Disabled, QPalette::Window, face);
  p.setColor(QPalette::Disabled, QPalette::Button, face);
  p.setColor(QPalette::Disabled, QPalette::Base, face);
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(109, 109, 109));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(109, 109, 109));
  QApplication::setPalette(p);
  QApplication::setFont(defaultDialogFont());
}

bool translateQtTexts() {
  // The application owns the translator: Qt reads it until the end.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace obt
