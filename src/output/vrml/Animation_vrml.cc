/*
 * Writes the VRML nodes that animate the drawn increments: a clock drives interpolators, whose
 * values are routed to the points and, with iso-values, to the transparency of the materials. The
 * names and points come from shared lists that must be filled before ExeOrdre runs, with the
 * meshes of one increment side by side, then those of the next. The nodes are written before the
 * ROUTE lines, because VRML requires a name to be defined before a route uses it.
 */
#include "output/vrml/Animation_vrml.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <vector>

#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/vrml/Deformees_vrml.h"
#include "output/vrml/Isovaleurs_vrml.h"

Animation_vrml::Animation_vrml()
  : OrdreVisu(".........................................animation", "definition de l'animation si necessaire", "ani")
{
}

void Animation_vrml::ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                              DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                              UtilLecture& entreePrinc, EnumTypeIncre, int, bool animation,
                              const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  // Both conditions are needed: the order must be active and the caller must ask for an animation.
  // As with the empty list below, the method then returns before opening the file.
  if (!actif || !animation) return;
  if (list_nom_coordinate.empty())
  {
    std::cout << "\n les parametres de deformee ne sont pas definit, l'animation ne "
              << " peut-être exécutee !! "
              << "\n recommencee en définissant la deformee ";
    return;
  }
  entreePrinc.Ouverture_fichier_principal_vrml();
  std::ostream& sort = *entreePrinc.Sort_princ_vrml();
  const int m = (choix_mail != nullptr) ? static_cast<int>(choix_mail->List_choisit().size()) : 1;
  const std::vector<std::string> noms(list_nom_coordinate.begin(), list_nom_coordinate.end());
  // Pointers give access by index without copying the points. Names and point lists are used with
  // the same index, so both lists must have the same length.
  const std::vector<const std::list<Coordonnee>*> coords = [] {
    std::vector<const std::list<Coordonnee>*> v;
    for (const std::list<Coordonnee>& l : list_coordinate) v.push_back(&l);
    return v;
  }();
  const int S = static_cast<int>(noms.size());
  // Guarantees at least one complete increment, so N is 1 or more below. With 6 names and 2
  // meshes, N is 3, and mesh i of increment k is at index (k - 1) * 2 + i - 1.
  KV_VERIF(m >= 1 && S >= m, "\n erreur de sortie d'animation vrml");
  const int N = S / m;
  // with a single drawn increment the keys reduce to the end key
  const double s = (N > 1) ? 1. / (N - 1) : 1.;
  const bool iso = (isovaleurs != nullptr && isovaleurs->Actif());
  // 2 and 3: touch sensor and clock
  if (!debut_auto)
    sort << "\n #  Trigger things on touch: cas d'un demarrage non automatique"
         << "\n DEF Touch TouchSensor { } ";
  sort << "\n DEF Clock TimeSensor {"
       << "\n \t                  cycleInterval " << cycleInterval << "\n \t                  loop          "
       << (loop ? "TRUE" : "FALSE") << "\n \t                  startTime     " << startTime
       << "\n \t                  stopTime      " << stopTime << "\n                       } \n";
  // 4: one coordinate interpolator per mesh
  for (int i = 1; i <= m; ++i)
  {
    sort << "\n DEF InterpolDePoints" << i << " CoordinateInterpolator { "
         << "\n   key [ ";
    // For N = 3, s is 0.5 and the keys are 0, 0.5 and 1. The last one is written as a plain 1, so
    // rounding cannot shift the end of the cycle.
    for (int j = 1; j <= N - 1; ++j) sort << " " << (j - 1) * s;
    sort << " " << 1 << "] "
         << "\n     keyValue [ \n";
    bool premier = true;
    // The step m picks out one mesh through all increments: for mesh 2 of 2 and 6 lists, k takes
    // 2, 4 and 6. VRML expects the same number of points for each key, so a mesh must keep its
    // count of points from one increment to the next.
    for (int k = i; k <= S; k += m)
    {
      for (const Coordonnee& c : *coords[k - 1])
      {
        if (!premier) sort << "\n";
        premier = false;
        sort << " " << std::setw(16);
        c.Affiche(sort, 16);
        // points of fewer than three coordinates are completed by zeros
        for (int d = c.Dimension(); d < 3; ++d) sort << std::setw(16) << 0 << " ";
        sort << " , ";
      }
    }
    sort << "\n     ] } ";
  }
  // 5: transparency of the materials of each increment
  if (iso)
  {
    sort << "\n \n # ------ cas des isovaleurs, definition des interpolateurs scalaires pour la transparence "
         << " des matieres ----- ";
    // The switch between two increments takes a tenth of their interval, so that one replaces the
    // other quickly instead of fading slowly.
    const double delta = s / 10.;
    for (int k = 1; k <= N; ++k)
    {
      sort << "\n DEF inter_intense" << k << " ScalarInterpolator {"
           << "\n   key [ ";
      if (k == 1)
      {
        sort << "0.0 " << s - delta << " ";
        for (int j = 2; j <= N - 1; ++j) sort << " " << (j - 1) * s;
      }
      else if (k == N)
      {
        for (int j = 1; j <= N - 1; ++j) sort << " " << (j - 1) * s;
        sort << " " << 1 - delta << " ";
      }
      else
        for (int j = 1; j <= N - 1; ++j)
        {
          // Increment k is opaque from its own key until delta before the next. With N = 3 and k =
          // 2 the keys are 0, 0.45, 0.5, 0.95, 1 and the values written below 1, 1, 0, 0, 1, where
          // 0 is opaque.
          if (j == k)
            sort << " " << (k - 1) * s - delta << " " << (k - 1) * s << " " << k * s - delta;
          else
            sort << " " << (j - 1) * s;
        }
      sort << " " << 1 << "] "
           << "\n     keyValue [ ";
      // These branches must mirror those of the keys, one value per key. For N = 3 and k = 1, the
      // keys 0, 0.45, 0.5, 1 go with 0, 0, 1, 1.
      if (k == 1)
      {
        sort << "0.0, 0.0,  ";
        for (int j = 2; j <= N - 1; ++j) sort << " 1.0, ";
        sort << " 1.0, ";
      }
      else if (k == N)
      {
        for (int j = 1; j <= N - 1; ++j) sort << "1.0, ";
        sort << " 1.0, 0.0, ";
      }
      else
      {
        for (int j = 1; j <= N - 1; ++j)
        {
          if (j == k)
            sort << " 1.0, " << " 0.0, " << " 0.0, ";
          else
            sort << " 1.0, ";
        }
        sort << " 1.0, ";
      }
      sort << "] "
           << "\n    } ";
    }
  }
  // 6: the clocks
  sort << "\n \n # ------ definition de l'horloge ----- ";
  // The second clock loops with a period longer by inter_2pas, which leaves a pause between two
  // runs: 10 and 2 give a start every 12 seconds. The other case uses the Touch sensor, which was
  // written above under the opposite condition.
  if (debut_auto)
    sort << "\n# cas ou on veut un demarrage automatique, on cree une deuxieme horloge"
         << "\n# dont le cycle est flechee vers la premiere,"
         << "\n DEF Clock2 TimeSensor {"
         << "\n \t                  cycleInterval " << cycleInterval + inter_2pas
         << "\n \t                  loop   TRUE         "
         << "\n \t                  startTime     " << startTime << "\n \t                  stopTime      " << -1
         << "\n                       }"
         << "\n ROUTE Clock2.cycleTime TO Clock.set_startTime";
  else
    sort << "\n ROUTE Touch.touchTime TO Clock.set_startTime";
  // 7 and 8: routes of the coordinate interpolators
  auto routes = [&](int i, const std::string& nom) {
    sort << "\n ROUTE Clock.fraction_changed TO InterpolDePoints" << i << ".set_fraction"
         << "\n ROUTE InterpolDePoints" << i << ".value_changed TO " << nom << ".set_point";
  };
  sort << "\n \n # ------ definition du routage pour la deformee de base ----- ";
  // The first m names are the shapes of the first increment; without iso-values these alone are
  // moved.
  for (int i = 1; i <= m; ++i) routes(i, noms[i - 1]);
  if (iso)
  {
    sort << "\n \n # ------ cas des isovaleurs, definition des routages pour toutes les deformees ----- ";
    // With iso-values each increment has its own coloured shape, so all shapes follow the same
    // movement and the transparency decides which one is seen. Increment 1 is already routed
    // above.
    for (int k = 2; k <= N; ++k)
      for (int i = 1; i <= m; ++i) routes(i, noms[(k - 1) * m + i - 1]);
    // 9: routes of the transparencies, to the materials in the order they were written
    sort << "\n \n # ------ cas des isovaleurs, definition des routages pour la transparence "
         << " des matieres ----- ";
    std::list<std::string> matieres;
    if (deformees != nullptr) matieres = deformees->Noms_matiere();
    auto im = matieres.begin();
    for (int k = 1; k <= N; ++k)
      for (int i = 1; i <= m; ++i)
      {
        // One material per mesh and increment is expected, in the same sequence as the loops; with
        // no link to the deformed shape the list is empty and this stops at once.
        if (im == matieres.end())
        {
          std::cout << "\n *** moins de matieres que de deformees, l'animation des isovaleurs est incomplete ";
          // The break leaves only the inner loop; this value of k ends the outer one.
          k = N + 1;
          break;
        }
        sort << "\n ROUTE Clock.fraction_changed TO inter_intense" << k << ".set_fraction"
             << "\n ROUTE inter_intense" << k << ".value_changed TO " << *im << ".set_transparency";
        ++im;
      }
  }
  sort << "\n";
  sort.flush();
}
