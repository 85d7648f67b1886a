#ifndef REPEREANISOTROPE_H
#define REPEREANISOTROPE_H

// The material frame one integration point carries, as every anisotropic law's point
// record holds it: the initial frame vectors O_1..O_n (n = 3, or 2 for a frame in the
// surface of a membrane or shell) in absolute components (O_H under
// contravariant transport, O_B under covariant transport, at most one present, none before
// a frame reached the point), and the carried frame Op_H at t+dt and Op_H_t at t
// (contravariant components on the natural basis of that time). Attaching, commit and
// roll-back, copy, printing, change of global basis and the restart text are written here
// once for every law of the family.
//
// Restart text: a full record (cas 1) is [" O_B: " BaseB | " O_H: " BaseH] " Op_H_t: "
// BaseH " "; an incremental one (cas 2) is " Op_H_t: " BaseH " ". The reader branches on
// the label it reads, so a record never shifts whatever frame storage the reading state
// holds.

#include <iosfwd>

#include "containers/PtrCopie.h"
#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"

class BlocGen;
class Coordonnee;
class Mat_pleine;

class RepereAnisotrope
{
 public:
  // No frame; Op_H and Op_H_t the nb_vecteurs unit vectors of dimension nb_vecteurs.
  explicit RepereAnisotrope(int nb_vecteurs = 3);
  RepereAnisotrope(const RepereAnisotrope&) = default;
  RepereAnisotrope& operator=(const RepereAnisotrope&) = default;

  // Attaches the frame of the block when it is a "repere_anisotropie_" block of the frame
  // name nom (else nothing changes): the storage follows type_transport (0: O_H, 1: O_B),
  // any frame held before is released, vector a takes the components of vecteurs(a); the
  // vectors have 3 components (a 2-vector frame: those of the problem space).
  // Returns whether the frame was taken.
  bool Complete(const BlocGen& bloc, const Tableau<Coordonnee>& vecteurs, const std::string& nom,
                int type_transport);
  // Commit (Op_H_t = Op_H) and roll-back (Op_H = Op_H_t).
  void TdtversT() { Op_H_t = Op_H; }
  void TversTdt() { Op_H = Op_H_t; }
  // O_B vectors become beta times themselves, those of O_H and Op_H_t gamma times
  // themselves, each only when its size is that of the matrices; Op_H is left.
  void ChBase(const Mat_pleine& beta, const Mat_pleine& gamma);
  // Restart text of cas 1 or 2 (see the class comment); the caller checks cas.
  void Ecriture(std::ostream& sort, int cas) const;
  // Reads that text. cas 1: a label " O_B: " or " O_H: " creates the storage when absent
  // (releasing the other kind) and reads it, " Op_H_t: " means no frame was written; then
  // Op_H_t, and Op_H = Op_H_t. cas 2: the label and Op_H_t. Another label stops the run
  // naming classe.
  void Lecture(std::istream& ent, int cas, const char* classe);
  // "\n O_B= " / "\n O_H= " when present, then "\n Op_H= " and Op_H, on standard output.
  void Affiche() const;

  // The initial frame (null when absent), owned by this object.
  const BaseB* OB() const { return O_B.get(); }
  const BaseH* OH() const { return O_H.get(); }
  // The carried frame at t+dt, written by the stress computation, and at t.
  BaseH& Op_Htdt() { return Op_H; }
  const BaseH& Op_Htdt() const { return Op_H; }
  const BaseH& Op_Ht() const { return Op_H_t; }

 private:
  PtrCopie<BaseB> O_B;  // initial frame, covariant transport; owned, may be null
  PtrCopie<BaseH> O_H;  // initial frame, contravariant transport; owned, may be null
  BaseH Op_H;           // carried frame at t+dt
  BaseH Op_H_t;         // carried frame at t
};

#endif
