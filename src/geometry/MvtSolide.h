#ifndef MVTSOLIDE_H
#define MVTSOLIDE_H

// A motion of a solid: an ordered list of elementary operations read from the command
// file (translations, rotations about a current centre, changes of that centre by
// coordinates or by a node of a mesh, homotheties about the centre), applied to points.
//
// Operation codes: 1 translation, 2 shift of the centre, 3 rotation (3 angles in
// radians about x, y, z), 4 centre at a node (empty vector; the node is the next pair of
// ident_centreNoeud), 5 homothety (3 factors). The dimension is ParaGlob::Dimension() at
// the time of reading or applying. Before applying, the caller hands the positions of the
// centre nodes to RenseigneCentreNoeud, in the order of Liste_ident_centreNoeud().

#include <iosfwd>
#include <list>
#include <string>

#include "containers/Basiques.h"
#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"

class UtilLecture;

class MvtSolide
{
 public:
  // An empty motion.
  MvtSolide() = default;
  // Copies the operations and the centre-node pairs; the positions start empty.
  MvtSolide(const MvtSolide& a);
  // Copies the operations and the pairs; the positions are left as they were.
  MvtSolide& operator=(const MvtSolide& a);
  // Same vectors, codes and pairs.
  bool operator==(const MvtSolide& a) const;

  // Keyword opening a block: "mouvement_solide_".
  static std::string MotCleMvtSolide() { return "mouvement_solide_"; }
  // Reads a block when the current record holds the opening keyword; the reader is left
  // on the end record, its stream just behind that record's first word. A new block
  // replaces the operations, the pairs and the positions held before.
  void Lecture_mouvements_solides(UtilLecture* entreePrinc);
  // True when at least one operation is held.
  bool ExisteMvtSolide() const { return tab_type.Taille() > 0; }
  // The (mesh name, node number) pairs of the centre-node operations, in order; valid
  // until the next reading or erasing.
  const std::list<String_et_entier>& Liste_ident_centreNoeud() const { return ident_centreNoeud; }
  // The place of the record of each pair (", fichier <file> ligne <line>"), in the same
  // order; empty for a motion not read from a command file.
  const std::list<std::string>& Lieux_centreNoeud() const { return lieux_centreNoeud; }
  // The positions of those nodes, in the same order.
  void RenseigneCentreNoeud(const std::list<Coordonnee>& l) { coor_centreNoeud = l; }
  // Moves M through every operation and returns it; stops when fewer positions were
  // supplied than the motion has centre-node operations or pairs.
  Coordonnee& AppliqueMvtSolide(Coordonnee& M) const;
  // The same with translations, angles and homothety factors multiplied by a.
  Coordonnee& AppliqueMvtSolide(Coordonnee& M, const double& a) const;
  // Angles of the first rotation (dimension 2 or 3); without rotation, the first vector
  // of the list. Valid until the next reading or erasing.
  const Coordonnee& Premiere_rotation() const;
  // True in dimension 2 or 3 when the list holds exactly one rotation.
  bool ExisteUneSeuleRotation() const;
  // Back to the empty motion.
  void EffaceMvtSolide();
  // Prints the operations on standard output.
  void Affiche() const;
  // Console builder of a block, written on sort.
  void Info_commande_MvtSolide(std::ostream& sort);

  friend std::ostream& operator<<(std::ostream& s, const MvtSolide& m);
  friend std::istream& operator>>(std::istream& s, MvtSolide& m);

 private:
  Tableau<Coordonnee> tab_vect;                   // one vector per operation
  Tableau<int> tab_type;                          // one code per operation
  std::list<String_et_entier> ident_centreNoeud;  // pairs of the centre-node operations
  std::list<std::string> lieux_centreNoeud;       // the places of their records
  std::list<Coordonnee> coor_centreNoeud;         // their positions, supplied by the caller

  // Shared body of the two applications; a = 1 for the plain motion.
  Coordonnee& Applique(Coordonnee& M, double a, bool echelle) const;
};

// " MvtSolide_  taille: " n, then for each operation " " code " " vector " ".
std::ostream& operator<<(std::ostream& s, const MvtSolide& m);
// Reads that form; a first word other than "MvtSolide_" or a negative count stops the
// run. The centre-node pairs are not part of it.
std::istream& operator>>(std::istream& s, MvtSolide& m);

#endif
