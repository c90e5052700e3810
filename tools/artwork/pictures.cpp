// Which recipe draws each picture: the recipes of every family, checked once against the files
// the design shows.
#include "tools/artwork/pictures.h"

#include <QtGlobal>
#include <algorithm>
#include <string>

namespace obt::artwork {

namespace {

QString fileName(std::string_view file) {
  return QString::fromStdString(std::string(file));
}

bool draws(const Recipe& r, std::string_view file) {
  return r.picture.file == file;
}

const Recipe& recipeFor(std::string_view file) {
  // Built once, on the first lookup: section recipes then perspective ones, checked against
  // assetFiles(); any problem ends the generator with qFatal before a lookup can be answered.
  static const std::vector<Recipe> recipes = [] {
    std::vector<Recipe> all = sectionRecipes();
    std::ranges::move(perspectiveRecipes(), std::back_inserter(all));
    if (const QString problem = recipeProblem(all, assetFiles()); !problem.isEmpty())
      qFatal("%s", qPrintable(problem));
    return all;
  }();
  // The first recipe whose file matches; the check at first use leaves at most one.
  const auto r = std::ranges::find_if(recipes, [file](const Recipe& r) { return draws(r, file); });
  if (r == recipes.end()) qFatal("no recipe draws %s", qPrintable(fileName(file)));
  return *r;
}

}  // namespace

QString recipeProblem(std::span<const Recipe> recipes, std::span<const AssetFile> files) {
  // Each recipe is compared only with those before it, so a file drawn twice is reported by name
  // at its second recipe.
  for (auto r = recipes.begin(); r != recipes.end(); ++r)
    if (std::any_of(recipes.begin(), r, [r](const Recipe& o) { return draws(o, r->picture.file); }))
      return QStringLiteral("two recipes draw %1").arg(fileName(r->picture.file));
  for (const AssetFile& f : files)
    if (!f.icon() &&
        std::ranges::none_of(recipes, [f](const Recipe& r) { return draws(r, f.file); }))
      return QStringLiteral("no recipe draws %1").arg(fileName(f.file));
  return {};
}

QImage picture(const AssetFile& file, int scale) {
  return recipeFor(file.file).draw(file.size, scale);
}

// Drawn at the size stored in the recipe's own file entry, whereas perspectivePicture takes the
// size from its caller.
QImage sectionPicture(std::string_view file, int scale) {
  const Recipe& r = recipeFor(file);
  return r.draw(r.picture.size, scale);
}

QImage perspectivePicture(std::string_view file, QSize size, int scale) {
  return recipeFor(file).draw(size, scale);
}

}  // namespace obt::artwork
