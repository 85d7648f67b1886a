#ifndef GRILLEFRONTIERES_H
#define GRILLEFRONTIERES_H

// A bucket grid over the boxes of the master boundaries, so that a slave node is tested
// only against the boundaries whose boxes may hold it. The boxes are appended in the order
// the search visits them (master mesh, then zone list order); the candidates of a point
// come back in that same order, and they are exactly the boxes that the box test of the
// boundaries (In_boite_emcombrement_front, same comparisons) accepts, so a search through
// the grid meets the same boundaries in the same order as a scan of the whole lists.
//
// Use: Vide, Ajout for each boundary, Construction(marge), then Candidats for each point.
// Rebuilding with no more boxes than before reuses the buffers; a query allocates nothing.

#include <cstddef>
#include <vector>

class Coordonnee;
class Front;

class GrilleFrontieres
{
 public:
  GrilleFrontieres() = default;

  // Forgets the boxes and the grid; the buffers are kept.
  void Vide();
  // Room for n boxes, so that the Ajout that follow do not reallocate.
  void Reserve(int n);
  // Appends the box [mini, maxi] standing for f (f may be null); mini and maxi have the
  // dimension of the first box appended.
  void Ajout(Front* f, const Coordonnee& mini, const Coordonnee& maxi);
  // Appends f with its own box, as last computed.
  void Ajout(Front& f);
  // Builds the grid over the boxes appended since Vide, for queries widened by at most
  // marge (taken in absolute value).
  void Construction(double marge);

  // Positions (from 0, in the order of Ajout, increasing) of the boxes holding M widened by
  // e on every side: no coordinate of M below mini - e or above maxi + e. A widening above
  // the marge of the construction is answered by a scan of every box. The table stays valid
  // until the next call.
  const std::vector<int>& Candidats(const Coordonnee& M, double e = 0.);

  // Number of boxes, and the boundary of the box at position k.
  int Taille() const { return nb_boites; }
  Front* Frontiere(int k) const { return fronts[static_cast<std::size_t>(k)]; }
  // Number of cells of the grid (1 before any construction or without boxes).
  int Nb_cellules() const { return nb_cellules; }

 private:
  // Whether box k holds M widened by e.
  bool Contient(int k, const Coordonnee& M, double e) const;
  // Cell index along axis j of coordinate x, clamped to the grid.
  int Indice(int j, double x) const;
  // Number of entries of the cell lists for the current cell counts; the cell ranges of
  // the boxes are kept in plages.
  long Nb_entrees();

  int dim = 0;                    // dimension of the boxes
  int nb_boites = 0;
  std::vector<double> bornes;     // per box: mini(1..dim), then maxi(1..dim)
  std::vector<Front*> fronts;     // per box
  double marge = 0.;              // widening the grid was built for
  bool construite = false;
  double origine[3] = {0., 0., 0.};
  double inv_pas[3] = {0., 0., 0.};  // cells per unit length
  int nc[3] = {1, 1, 1};             // cells per axis
  int nb_cellules = 1;
  std::vector<int> debut;     // per cell, start of its list in contenu; one more at the end
  std::vector<int> contenu;   // box positions, increasing within a cell
  std::vector<double> bornes_cellules;  // per entry of contenu, a copy of its box's bounds
  std::vector<int> plages;    // per box: lowest cell index per axis, then highest
  std::vector<int> candidats;
};

#endif
