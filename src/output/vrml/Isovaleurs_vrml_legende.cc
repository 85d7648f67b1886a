// Isovalue order: the colour legend, a VRML 2.0 document written once per colouring:
// a vertical strip 10 wide and 200 high coloured with the current scale, the values of
// the scale beside it, the program's line and the name of the drawn quantity.

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ParaGlob.h"
#include "output/vrml/Isovaleurs_vrml.h"

namespace
{
// A text put between quotes in the VRML file: quotes, backslashes and control
// characters become '_'.
std::string TextePropre(const std::string& s)
{
  std::string t = s;
  for (char& c : t)
  {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || u < 32 || u == 127) c = '_';
  }
  return t;
}

// One label of the legend: a text at (x, y, 0), its string already cleaned.
void Etiquette(std::ostream& sort, double x, double y, const std::string& texte)
{
  sort << "\n        Transform {  #           X                   Y                 Z "
       << "\n              translation " << std::setw(16) << x << " " << std::setw(16) << y << " " << std::setw(16)
       << 0 << " "
       << "\n                children ["
       << "\n          Shape { "
       << "\n                appearance Appearance {"
       << "\n                  material Material { }"
       << "\n                             }"
       << "\n             geometry Text {"
       << "\n             string \"" << texte << "\""
       << "\n               fontStyle FontStyle {size 10} "
       << "\n                 }} ] }";
}
}  // namespace

void Isovaleurs_vrml::Ecrit_legende(std::ostream& sort)
{
  const int n = nb_iso_val;
  if (n < 2)
  {
    // no strip can be drawn with less than two values (read values are checked)
    std::cout << "\n *** nombre d'isovaleurs " << n << " insuffisant pour la legende, pas de legende ";
    return;
  }
  const std::string version = TextePropre(ParaGlob::NbVersion());
  const double h = 200. / (n - 1);
  // 1 to 4: head, navigation and view point
  sort << "#VRML V2.0 utf8\n"
       << "WorldInfo {\n"
       << "title \" Légende pour isovaleurs du calcul éléments finis : Korvel++ V" << version << " \" \n"
       << "info [ \" " << 1 << " \" ]\n"
       << "}\n"
       << "NavigationInfo {\n"
       << "type [ \"EXAMINE\", \"ANY\" ] \n"
       << "headlight TRUE \n"
       << "}\n"
       << "\n Viewpoint {"
       << "\n position " << " 5       100      1000 "
       << "\n fieldOfView " << 0.25 << "\n description \"suivant Z \""
       << "\n }";
  // 5: the 2n points, left edge then right edge
  sort << "\n Shape { "
       << "\n  appearance Appearance {}"
       << "\n  geometry IndexedFaceSet {"
       << "\n     coord DEF " << "Coordonnees" << " Coordinate {"
       << "\n                   point [ \n";
  for (int bord = 0; bord < 2; ++bord)
    for (int i = 1; i <= n; ++i)
    {
      sort << "\n                        " << std::setprecision(16) << std::setw(4) << (bord == 0 ? 0. : 10.) << " "
           << (i - 1) * h << " " << std::setw(16) << 0 << " ";
    }
  sort << "\n                     ] } } }";
  // 6: two triangles per band
  sort << "\n Shape { "
       << "\n   appearance Appearance {}"
       << "\n     geometry IndexedFaceSet {"
       << "\n     coord USE Coordonnees"
       << "\n                 coordIndex [";
  for (int k = 0; k <= n - 2; ++k)
  {
    sort << "\n                    " << k << ", " << n + k << ", " << k + 1 << ", -1,"
         << "\n                    " << n + k << ", " << n + k + 1 << ", " << k + 1 << ", -1,";
  }
  sort << "\n                ]";
  // 7: one colour per point, the scale spread over the strip's height for the time of it
  const double m = spectre.Valeur_mini();
  const double M = spectre.Valeur_maxi();
  spectre.Change_min_max(0., 200.);
  sort << "\n                 color Color {"
       << "\n                     color [";
  for (int i = 1; i <= n; ++i) sort << "\n                     " << spectre.CouleurVal((i - 1) * h) << ", ";
  for (int i = 1; i <= n; ++i) sort << "\n                     " << spectre.CouleurVal((i - 1) * h) << " , ";
  sort << "\n                     ]"
       << "\n                 }";
  spectre.Change_min_max(m, M);
  // 8
  sort << "\n                 colorPerVertex  TRUE"
       << "\n                 solid FALSE"
       << "\n            }"
       << "\n         }";
  // 9: the values of the scale
  const double d = (M - m) / (n - 1);
  double v = m;
  for (int i = 1; i <= n; ++i)
  {
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.6e", v);
    Etiquette(sort, 12, (i - 1) * h, texte);
    v += d;
  }
  // 10 and 11: the program and the quantity
  Etiquette(sort, -10, -10, "Korvel++  V" + version + " ");
  std::string quantite = "isovaleur de ";
  if (tab_ddl.Taille() != 0)
  {
    std::ostringstream nom;
    nom << tab_ddl(1);
    quantite += TextePropre(nom.str());
  }
  Etiquette(sort, -28, -18, quantite + " ");
  sort << "\n";
  sort.flush();
}
