// Deformed meshes coloured by the isovalue order: the records of the connectivity and the
// shapes coloured node by node, one per drawn (increment, mesh) pair.
#include <iostream>
#include <iterator>
#include <sstream>

#include "mesh/LesMaillages.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/vrml/Deformees_vrml.h"
#include "output/vrml/Isovaleurs_vrml.h"
#include "output/vrml/Mail_initiale_vrml.h"
#include "output/vrml/Rgb.h"

// Sortie_iso dereferences isovaleurs without testing it, so this must hold before that method is
// called.
bool Deformees_vrml::Iso_actif() const { return isovaleurs != nullptr && isovaleurs->Actif(); }

// The triangles and edges come as callbacks from the walks of Mail_initiale_vrml, so the coloured
// shapes use the same connectivity as that walk gives. Only node indices are stored; positions
// stay in the coordinate sets that Sortie_iso names.
void Deformees_vrml::Enregistre_iso(LesMaillages& lesMail, int m)
{
  faces_iso.clear();
  aretes_iso.clear();
  if (surface)
    Mail_initiale_vrml::ParcoursTriangles(lesMail, m, "Deformees_vrml", nullptr, [this](int a, int b, int c) {
      Tableau<int> t(3);
      t(1) = a;
      t(2) = b;
      t(3) = c;
      faces_iso.push_back(t);
    });
  if (filaire)
    Mail_initiale_vrml::ParcoursAretes(lesMail, m, [this](const Tableau<int>& a) {
      // a(1) and a(2) are read just below, so an edge with fewer than two nodes is dropped.
      if (a.Taille() < 2)
        return;
      Tableau<int> t(2);
      t(1) = a(1);
      t(2) = a(2);
      aretes_iso.push_back(t);
    });
}

namespace
{
// The colour node of a coloured shape: one colour per point.
void NoeudCouleurs(std::ostream& sort, const std::string& nom, const Tableau<Rgb>* couleurs)
{
  // The closing bracket of the list is written here, but the brace of the Color node is left open:
  // the caller has to write it. With a null table the list is written empty.
  sort << "\n                 color DEF " << nom << " Color {" << "\n                     color [";
  if (couleurs != nullptr)
    for (int k = 1; k <= couleurs->Taille(); ++k)
      sort << "\n                       " << (*couleurs)(k) << " ,";
  sort << "\n                     ]";
}
}  // namespace

// Walks the recorded coordinate sets with two nested counters, i for the increment and j for the
// chosen mesh, while a second iterator follows the colour tables in step.
void Deformees_vrml::Sortie_iso(std::ostream& sort)
{
  // A missing mesh-choice order counts as no mesh, and the early return also keeps m out of the
  // division below when it is zero.
  const int m = (choix_mail != nullptr) ? static_cast<int>(choix_mail->List_choisit().size()) : 0;
  if (m == 0)
    return;
  // The name list holds m names per drawn increment: 6 names for 2 chosen meshes give N = 3.
  const int N = static_cast<int>(OrdreVisu::list_nom_coordinate.size()) / m;
  const std::list<Tableau<Rgb> >& couleurs = isovaleurs->List_couleur();
  auto nom_coord = OrdreVisu::list_nom_coordinate.begin();
  // the tables are matched from the end: during the calculation the isovalue order may
  // keep the tables of earlier increments, whose coordinate sets were emptied since
  auto table = couleurs.begin();
  // With N = 1, m = 2 and 6 tables kept, the first 4 are skipped and the last 2 go to the two
  // coordinate sets.
  if (static_cast<int>(couleurs.size()) > N * m)
    std::advance(table, static_cast<int>(couleurs.size()) - N * m);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= m; ++j, ++nom_coord)
    {
      // the colours of the pair, when the isovalue order gave them
      const Tableau<Rgb>* tab = (table != couleurs.end()) ? &*table : nullptr;
      // When there are fewer tables than pairs, the iterator stays at the end, tab is null for the
      // remaining pairs, and their shapes get an empty colour list.
      if (table != couleurs.end())
        ++table;
      std::ostringstream M, C;
      M << "matiere" << i << j;
      C << "couleur" << i << j;
      // The names are recorded even when neither faces nor edges are drawn, one per pair in
      // drawing order.
      noms_matiere.push_back(M.str());
      noms_couleur.push_back(C.str());
      // The first increment is opaque and the later ones fully transparent, so that the superposed
      // configurations do not hide one another when the scene opens.
      const int transparence = (i == 1) ? 0 : 1;
      if (surface)
      {
        sort << "\n Shape { " << "\n   appearance Appearance {" << "\n          material DEF " << M.str()
             << " Material {" << "\n                                     transparency  " << transparence
             << "\n                                           }" << "\n                          } "
             << "\n     geometry IndexedFaceSet {" << "\n     coord USE " << *nom_coord
             << "\n                 coordIndex [";
        // In VRML the index -1 closes a face, and in the edge shape below it closes a polyline.
        for (const Tableau<int>& t : faces_iso)
          sort << t(1) << ", " << t(2) << ", " << t(3) << ", " << "-1, ";
        sort << "\n                 ] # fin de coordIndex pour les faces ";
        NoeudCouleurs(sort, C.str(), tab);
        sort << "\n                 }" << "\n                solid TRUE" << "\n                ccw TRUE"
             << "\n                convex TRUE" << "\n       colorPerVertex TRUE" << "\n            }" << "\n         }";
      }
      if (filaire)
      {
        sort << "\n Shape { " << "\n   appearance Appearance {";
        // A VRML name must be defined by DEF before USE can refer to it. The face shape comes
        // first and defines the material and the colours, which the edges reuse; without faces,
        // the edge shape has to define both itself.
        if (surface)
          sort << "\n          material USE " << M.str();
        else
          sort << "\n          material DEF " << M.str() << " Material {"
               << "\n                                     transparency  " << transparence
               << "\n                                           }";
        sort << "\n                          } " << "\n    geometry IndexedLineSet {" << "\n    coord USE "
             << *nom_coord << "\n                 coordIndex [";
        for (const Tableau<int>& t : aretes_iso)
          sort << t(1) << ", " << t(2) << ", " << "-1, ";
        sort << "\n                 ] # fin de coordIndex pour les arretes ";
        if (surface)
          sort << "\n                 color USE " << C.str() << " ";
        else
        {
          NoeudCouleurs(sort, C.str(), tab);
          sort << "\n                 } # fin de la definition des couleurs";
        }
        sort << "\n                colorPerVertex TRUE" << "\n            }" << "\n         }";
      }
    }
}
