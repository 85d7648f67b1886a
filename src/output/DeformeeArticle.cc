/*
 * Writes a text file of points and four-number facets that draws one or two hexahedra, with or
 * without a bar, in their deformed position. Execute asks for the case and the subdivision n,
 * Construit checks the elements and assembles the tables, and Ecrit prints them. Each hexahedron
 * is cut by ZoomElem into a local table numbered from 1, which Ajoute appends to the global one
 * with shifted numbers; a negative case also adds the edges of the initial shape through InitialC.
 */
#include "output/DeformeeArticle.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "elements/Element.h"
#include "frame/Util_chaines.h"
#include "frame/Verif_ecriture.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"

namespace
{
// Corners F1..F4 and bounding edges E1..E4 of each face of the hexahedron.
const int kCoins[6][4] = {{4, 1, 5, 8}, {3, 7, 6, 2}, {8, 5, 6, 7}, {1, 2, 6, 5}, {4, 3, 2, 1}, {4, 8, 7, 3}};
// For a face, E1 joins F1 to F2, E2 joins F4 to F3, E3 joins F2 to F3 and E4 joins F1 to F4, each
// in the direction given by kAretes. ZoomElem depends on these directions, so the three tables
// must change together.
const int kBords[6][4] = {{1, 5, 2, 11}, {3, 8, 4, 10}, {5, 4, 6, 12}, {7, 6, 8, 2}, {9, 7, 10, 1}, {11, 3, 12, 9}};
// Edge 2f-1 runs from F1 to F2 of face f, edge 2f from F2 to F3.
const int kAretes[12][2] = {{4, 1}, {1, 5}, {3, 7}, {7, 6}, {8, 5}, {5, 6},
                            {1, 2}, {2, 6}, {4, 3}, {3, 2}, {4, 8}, {8, 7}};
// Initial edges written by InitialC.
const int kAretesInitiales[12][2] = {{1, 4}, {1, 5}, {3, 7}, {7, 6}, {5, 8}, {5, 6},
                                     {1, 2}, {2, 6}, {3, 4}, {2, 3}, {4, 8}, {8, 7}};

Tableau<int> Facette(int a, int b, int c, int d)
{
  Tableau<int> f(4);
  f(1) = a;
  f(2) = b;
  f(3) = c;
  f(4) = d;
  return f;
}

// Appends a part's tables to the global ones, its point numbers shifted.
void Ajoute(const Tableau<Coordonnee>& pts, const Tableau<Tableau<int> >& facs, Tableau<Coordonnee>& points,
            Tableau<Tableau<int> >& facettes)
{
  // Both sizes are taken before the tables grow, and growth must preserve the old entries. After a
  // bar of 2 points, the facet (1, 4, 8, 5) of a cube becomes (3, 6, 10, 7).
  const int decal = points.Taille();
  const int nf0 = facettes.Taille();
  points.Change_taille(decal + pts.Taille());
  for (int i = 1; i <= pts.Taille(); ++i) points(decal + i) = pts(i);
  facettes.Change_taille(nf0 + facs.Taille());
  for (int i = 1; i <= facs.Taille(); ++i)
  {
    Tableau<int> f(facs(i));
    for (int k = 1; k <= f.Taille(); ++k) f(k) += decal;
    facettes(nf0 + i) = f;
  }
}
}  // namespace

// Coord2 is read only when the node has it; otherwise the node is drawn at Coord0.
const Coordonnee& DeformeeArticle::Deformee(const Noeud& noe)
{
  return noe.ExisteCoord2() ? *noe.Coord2() : noe.Coord0();
}

void DeformeeArticle::ZoomElem(const Tableau<Noeud*>& tab, int n, Tableau<Coordonnee>& points,
                               Tableau<Tableau<int> >& facettes)
{
  // The total is 8 corners, 12(n-1) edge points and 6(n-1)(n-1) face points. For n = 2 that makes
  // 8 + 12 + 6 = 26 points and 24 facets; for n = 1, the 8 corners and 6 facets. tab must hold at
  // least 8 nodes, which Construit checks.
  points.Change_taille(6 * (n - 1) * (n - 1) + 12 * n - 4);
  facettes.Change_taille(6 * n * n);
  for (int i = 1; i <= 8; ++i) points(i) = Deformee(*tab(i));
  // point k (1..n-1) of edge e (1..12)
  auto point_arete = [n](int e, int k) { return 8 + (e - 1) * (n - 1) + k; };
  for (int e = 1; e <= 12; ++e)
  {
    // The table already has its final size, so these references stay valid while the edge points
    // are written.
    const Coordonnee& a = points(kAretes[e - 1][0]);
    const Coordonnee& b = points(kAretes[e - 1][1]);
    for (int k = 1; k < n; ++k) points(point_arete(e, k)) = a + (b - a) * (double(k) / n);
  }
  int suivant = 8 + 12 * (n - 1);
  int nf = 0;
  Tableau<Tableau<int> > G(n + 1, Tableau<int>(n + 1));  // G(r)(c), 1-based
  for (int f = 0; f < 6; ++f)
  {
    const int* F = kCoins[f];
    const int* E = kBords[f];
    // G is the grid of point numbers of one face: row 1 goes from F2 to F3 and row n+1 from F1 to
    // F4. Corners and edge points keep their single number, so neighbouring faces share them
    // instead of duplicating them.
    G(1)(1) = F[1];
    G(1)(n + 1) = F[2];
    G(n + 1)(1) = F[0];
    G(n + 1)(n + 1) = F[3];
    for (int k = 1; k < n; ++k)
    {
      G(1)(k + 1) = point_arete(E[2], k);
      G(n + 1)(k + 1) = point_arete(E[3], k);
      // The side edges run from row n+1 up to row 1, against the row index, hence n - k. With n =
      // 4, row 2 takes point 3 of the edge, three quarters of the way to F2.
      G(k + 1)(1) = point_arete(E[0], n - k);
      G(k + 1)(n + 1) = point_arete(E[1], n - k);
    }
    for (int r = 2; r <= n; ++r)
    {
      const Coordonnee X = points(G(r)(1));
      const Coordonnee Y = points(G(r)(n + 1));
      for (int k = 1; k < n; ++k)
      {
        // Interior points lie on the straight segment between the two side points of their row,
        // and are numbered after all the edge points.
        points(++suivant) = X + (Y - X) * (double(k) / n);
        G(r)(k + 1) = suivant;
      }
    }
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) facettes(++nf) = Facette(G(i)(j), G(i + 1)(j), G(i + 1)(j + 1), G(i)(j + 1));
  }
}

void DeformeeArticle::InitialC(const Tableau<Noeud*>& tab, int, Tableau<Coordonnee>& points,
                               Tableau<Tableau<int> >& facettes)
{
  points.Change_taille(8);
  for (int i = 1; i <= 8; ++i) points(i) = tab(i)->Coord0();
  facettes.Change_taille(12);
  for (int e = 0; e < 12; ++e)
  {
    const int a = kAretesInitiales[e][0], b = kAretesInitiales[e][1];
    // An edge is stored as a facet that returns to its first point, because the written format
    // announces four numbers per facet.
    facettes(e + 1) = Facette(a, b, a, a);
  }
}

bool DeformeeArticle::Construit(const LesMaillages& lesMail, int cas, int n, Tableau<Coordonnee>& points,
                                Tableau<Tableau<int> >& facettes)
{
  points.Change_taille(0);
  facettes.Change_taille(0);
  const int c = std::abs(cas);
  // Every refusal happens before the tables are filled, so a false result leaves both empty.
  if (c < 1 || c > 5) return false;
  if (n < 1)
  {
    std::cout << "\n DeformeeArticle: n doit etre au moins 1 (lu: " << n << ") \n";
    return false;
  }
  struct Ref
  {
    int mail, elem;
  };
  // A mesh number of 0 means that the case has no bar.
  Ref barre{0, 0};
  Ref hexas[2] = {{0, 0}, {0, 0}};
  int nb_hexa = 0;
  switch (c)
  {
    case 3: hexas[nb_hexa++] = {1, 1}; break;
    case 1: barre = {1, 1}; hexas[nb_hexa++] = {2, 1}; break;
    case 4: barre = {1, 2}; hexas[nb_hexa++] = {1, 1}; break;
    case 2: hexas[nb_hexa++] = {1, 1}; hexas[nb_hexa++] = {2, 1}; break;
    case 5: hexas[nb_hexa++] = {1, 1}; hexas[nb_hexa++] = {1, 2}; break;
  }
  // every needed element must exist and carry its nodes
  auto existe = [&](const Ref& r, int nb_noeuds) {
    if (r.mail < 1 || r.mail > lesMail.NbMaillage() || r.elem > lesMail.Nombre_element(r.mail))
    {
      std::cout << "\n DeformeeArticle: l'element " << r.elem << " du maillage " << r.mail << " n'existe pas \n";
      return false;
    }
    // Larger elements are accepted; only their first 2 or 8 nodes are used.
    if (lesMail.Element_LesMaille_const(r.mail, r.elem).Tab_noeud_const().Taille() < nb_noeuds)
    {
      std::cout << "\n DeformeeArticle: l'element " << r.elem << " du maillage " << r.mail << " a moins de "
                << nb_noeuds << " noeuds \n";
      return false;
    }
    return true;
  };
  if (barre.mail != 0 && !existe(barre, 2)) return false;
  for (int h = 0; h < nb_hexa; ++h)
    if (!existe(hexas[h], 8)) return false;

  if (barre.mail != 0)
  {
    const Tableau<Noeud*>& tab = lesMail.Element_LesMaille_const(barre.mail, barre.elem).Tab_noeud_const();
    points.Change_taille(2);
    points(1) = Deformee(*tab(1));
    points(2) = Deformee(*tab(2));
    facettes.Change_taille(1);
    facettes(1) = Facette(1, 2, 1, 1);
  }
  Tableau<Coordonnee> pts;
  Tableau<Tableau<int> > facs;
  for (int h = 0; h < nb_hexa; ++h)
  {
    const Tableau<Noeud*>& tab = lesMail.Element_LesMaille_const(hexas[h].mail, hexas[h].elem).Tab_noeud_const();
    ZoomElem(tab, n, pts, facs);
    Ajoute(pts, facs, points, facettes);
    // The sign only adds the initial edges. With cas = -1 and n = 2, the bar gives 2 points and 1
    // facet, the cube 26 and 24, its initial edges 8 and 12: 36 points and 37 facets in all.
    if (cas < 0)
    {
      InitialC(tab, n, pts, facs);
      Ajoute(pts, facs, points, facettes);
    }
  }
  return true;
}

void DeformeeArticle::Ecrit(std::ostream& sort, const Tableau<Coordonnee>& points,
                            const Tableau<Tableau<int> >& facettes)
{
  sort << "  dataset type = fe Ngp = " << points.Taille() << ", nE =  " << facettes.Taille() << ", ns = 4"
       << "\n";
  for (int i = 1; i <= points.Taille(); ++i)
  {
    const Coordonnee& p = points(i);
    for (int k = 1; k <= p.Dimension(); ++k) sort << (k > 1 ? "  " : "") << p(k);
    sort << "\n";
  }
  for (int i = 1; i <= facettes.Taille(); ++i)
  {
    const Tableau<int>& f = facettes(i);
    for (int k = 1; k <= f.Taille(); ++k) sort << (k > 1 ? "  " : "") << f(k);
    sort << "\n";
  }
  sort << "\n" << std::flush;
}

void DeformeeArticle::Execute(const LesMaillages& lesMail, const std::string& racine)
{
  const std::string nom = racine + ".def";
  // The file is opened and emptied before the questions, so a case that Construit refuses leaves
  // it empty.
  std::ofstream sort(nom.c_str(), std::ios::out | std::ios::trunc);
  if (!sort.is_open())
  {
    std::cout << "\n erreur en ouverture du fichier " << nom << "\n DeformeeArticle(..." << std::endl;
    return;
  }
  std::cout << " cas 1cube seule (3), avec biellette (1) , 2 cube (2) ou autre pour arreter?\n"
            << " (un nombre negatif pour avoir les ligne du cube initial) "
            << " un cube et une biellette lies (4), deux cubes lies (5)";
  // The conversion drops the decimals: 2.7 selects case 2, and -0.5 gives 0, which is refused.
  const int cas = static_cast<int>(lect_double());
  std::cout << "\n valeur de n ? ";
  const int n = static_cast<int>(lect_double());
  Tableau<Coordonnee> points;
  Tableau<Tableau<int> > facettes;
  if (Construit(lesMail, cas, n, points, facettes)) Ecrit(sort, points, facettes);
  Fermeture_verifiee(sort, nom);
}
