#ifndef ASSEMBLAGE_H
#define ASSEMBLAGE_H

// The assembler of one assembly case: adds element vectors and matrices (their diagonals
// and row sums too) into global vectors and matrices at the global positions the nodes give
// for that case. A degree of freedom of the element layout takes part when its node holds it
// in service and variable (blocked ones included); the others use up their local index and
// their element values are ignored. A taking part degree of freedom without a position in
// the case stops the run. The global objects must already have the size of the case.
// Holds the case number and a work table of the element's positions, which grows to the
// largest element met and is otherwise reused: an assembly allocates nothing once warm.

#include <utility>
#include <vector>

#include "Resolin/Nb_assemb.h"
#include "containers/Tableau.h"

class DdlElement;
class Mat_abstraite;
class Mat_creuse_CompCol;
class MatBand;
class Noeud;
class Vecteur;

class Assemblage
{
 public:
  // The assembler of case nb.
  explicit Assemblage(const Nb_assemb& nb) : nb_assemb(nb) {}
  // Refused: the case must be given (prints its message and stops).
  Assemblage();

  // The case number.
  Nb_assemb Nb_cas_assemb() const { return nb_assemb; }

  // vglob(P) += vloc(l) for every taking part local index l.
  void AssemSM(Vecteur& vglob, const Vecteur& vloc, const DdlElement& ddl, const Tableau<Noeud*>& noeuds);
  // The same for each global vector k of vglob with the element vector *vloc(k) (vloc at
  // least as long as vglob).
  void AssemSM(Tableau<Vecteur>& vglob, const Tableau<Vecteur*>& vloc, const DdlElement& ddl,
               const Tableau<Noeud*>& noeuds);
  // Adds the symmetric part (k + k^T)/2 of the element matrix into the upper triangle of
  // matglob, then mirrors every pair of the element into the lower triangle, zeros
  // included: the storage must hold every entry coupling two unknowns of one element.
  void AssembMatSym(Mat_abstraite& matglob, const Mat_abstraite& matloc, const DdlElement& ddl,
                    const Tableau<Noeud*>& noeuds);
  // Adds every non-zero entry of the element matrix; no mirror.
  void AssembMatnonSym(Mat_abstraite& matglob, const Mat_abstraite& matloc, const DdlElement& ddl,
                       const Tableau<Noeud*>& noeuds);
  // vglob(P) += matloc(l, l).
  void AssembDiagonale(Vecteur& vglob, const Mat_abstraite& matloc, const DdlElement& ddl,
                       const Tableau<Noeud*>& noeuds);
  // vglob(P) += sum over the taking part columns m of |matloc(l, m)| (a Gershgorin bound).
  void AssembDiagoMajorValPropre(Vecteur& vglob, const Mat_abstraite& matloc, const DdlElement& ddl,
                                 const Tableau<Noeud*>& noeuds);

 private:
  // Fills positions for the element (stops, with ligne, on an unknown without position).
  void Positions(const DdlElement& ddl, const Tableau<Noeud*>& noeuds, const char* ligne);
  // The extent of the positions gathered by Positions_directes.
  struct Etendue
  {
    int n = 0;                 // number of taking part unknowns
    int lmax = 0;              // largest local index among them
    int pmin = 0, pmax = 0;    // smallest and largest global positions
  };
  // Fills positions(0..n-1) for the element without ever stopping: false when a look-up
  // falls outside its table, a status is invalid or a taking part unknown has no position
  // in the case (the checked traversal then stops with its message). positions may be left
  // longer than n.
  bool Positions_directes(const DdlElement& ddl, const Tableau<Noeud*>& noeuds, Etendue& et);
  // AssembMatSym into a sparse storage by columns: the places of the element's entries are
  // found by one walk down each of its columns instead of a search per entry. False (and
  // nothing added) when the positions repeat or the storage's columns are not sorted.
  bool AssembCreuseSym(Mat_creuse_CompCol& matglob, const Mat_abstraite& matloc);
  // AssembMatSym into a symmetric band storage, the same adds in the same order, on
  // unchecked slots once the element's positions are known to lie within the order and the
  // band. False (and nothing added) otherwise, or when matloc is not a dense matrix holding
  // the local indices.
  bool AssembBandeSym(MatBand& matglob, const Mat_abstraite& matloc);
  // The same for AssembMatnonSym.
  bool AssembCreuseNonSym(Mat_creuse_CompCol& matglob, const Mat_abstraite& matloc);
  // The work tables of both for the element's positions; false as above. lignes_loc holds
  // null pointers unless matloc is a dense matrix of at least the local indices met.
  bool Places_creuses(const Mat_creuse_CompCol& matglob, const Mat_abstraite& matloc);
  // The places of column j of matglob for the rows lignes[0..n-1] as those of column j - 1
  // (places_prec) shifted by the start of column j: false, places_j partly written, as soon
  // as one of them is not that row in column j.
  bool Places_decalees(const Mat_creuse_CompCol& matglob, int j, const int* places_prec, int* places_j,
                       int n) const;

  Nb_assemb nb_assemb;  // the case, fixed at construction
  // (local index, global position) of the taking part unknowns of the element being assembled
  std::vector<std::pair<int, int> > positions;
  // work tables of AssembCreuseSym: positions by increasing global number, their rows in the
  // storage, and the places of every pair
  std::vector<std::pair<int, int> > triees;
  std::vector<int> lignes, places;
  bool toutes_places = false;             // every entry of the element has its place in the pattern
  std::vector<const double*> lignes_loc;  // rows of the element matrix, by increasing global number
};

// One of the two matrix forms, chosen by the caller and handed on.
using Assemblage_matrice = void (Assemblage::*)(Mat_abstraite&, const Mat_abstraite&, const DdlElement&,
                                                const Tableau<Noeud*>&);

#endif
