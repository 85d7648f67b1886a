#include "output/gmsh/Visualisation_Gmsh.h"

#include <vector>

Visualisation_Gmsh::Visualisation_Gmsh(UtilLecture* ent)
    : GestionVisuMinimal("Gmsh", "debut_visualisation_Gmsh", "fin_visualisation_Gmsh", ent, true)
{
}

const Tableau<Tableau<int> >& Visualisation_Gmsh::Tab_GmshKor()
{
  static const Tableau<Tableau<int> > t_GmshKor = [] {
    // rows given in full, or the identity of a length
    const std::vector<std::vector<int> > lignes = {
        {1, 2},
        {1, 2, 3},
        {1, 2, 3, 4},
        {1, 2, 3, 4},
        {},  // 5: 8 in order
        {},  // 6: 6 in order
        {},  // 7: 5 in order
        {1, 3, 2},
        {},  // 9: 6 in order
        {},  // 10: 9 in order
        {1, 2, 3, 4, 5, 6, 7, 8, 10, 9},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 14, 11, 15, 16, 17, 20, 18, 19, 21, 22, 25, 23, 24, 26, 27},
        {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13, 15, 14, 16, 18, 17},
        {},  // 14: 14 in order
        {1},
        {},  // 16: 8 in order
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 14, 11, 15, 16, 17, 20, 18, 19},
        {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13, 15, 14},
        {},  // 19: 13 in order
    };
    const int identite[20] = {0, 0, 0, 0, 0, 8, 6, 5, 0, 6, 9, 0, 0, 0, 14, 0, 8, 0, 0, 13};
    Tableau<Tableau<int> > t(19);
    for (int code = 1; code <= 19; ++code)
    {
      const std::vector<int>& l = lignes[code - 1];
      const int n = l.empty() ? identite[code] : static_cast<int>(l.size());
      t(code).Change_taille(n);
      for (int j = 1; j <= n; ++j)
        t(code)(j) = l.empty() ? j : l[j - 1];
    }
    return t;
  }();
  return t_GmshKor;
}
