#ifndef SAVERESULHYPER_EXTERNE_W_H
#define SAVERESULHYPER_EXTERNE_W_H

// Per-point record of HYPER_EXTERNE_W: the framework's part (potential and parameters for
// output), the bulk modulus reported at the point, and with sortie_post the nine values of
// the potential function and the invariants (I_B, II_B, III_B), (J1, J2, J3) of the last
// computation, at t+dt and at t.
//
// Restart form, after the framework's: "\n dat_Hyper_externe_W: ", then " 1 " and the
// vectors (" \n fonction_potentiel ", "\n invar_B ", " invar_J "), or " 0 "; then
// " module_compressibilite " and its value.

#include <iosfwd>

#include "containers/PtrCopie.h"
#include "geometry/Vecteur.h"
#include "laws/hyper_potentials/SaveResulHyper_W_gene_3D.h"

class SaveResulHyper_externe_W : public SaveResulHyper_W_gene_3D
{
 public:
  // No stored values, both moduli 0.
  SaveResulHyper_externe_W();
  // avec_post != 0: the framework keeps its potential (and a one-entry parameter vector)
  // and the six vectors exist, zero (sizes 9, 9, 3, 3, 3, 3).
  explicit SaveResulHyper_externe_W(int avec_post);
  SaveResulHyper_externe_W(const SaveResulHyper_externe_W& a) = default;
  ~SaveResulHyper_externe_W() override = default;

  SaveResul* Nevez_SaveResul() const override { return new SaveResulHyper_externe_W(*this); }
  // Copies the framework's part, the moduli and the vectors (created or deleted to match).
  SaveResul& operator=(const SaveResul& a) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void TdtversT() override;
  void TversTdt() override;
  void Affiche() const override;
  // Nothing depends on the frame.
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  // Nothing to complete.
  void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}

  // Whether the six vectors exist.
  bool Avec_vecteurs() const { return fonction_potentiel != nullptr; }
  // Creates the six vectors when absent (zero).
  void Cree_vecteurs();

  double module_compressibilite = 0.;    // bulk modulus reported at t+dt
  double module_compressibilite_t = 0.;  // the same at t
  // The nine values of the function and the invariants, at t+dt and at t; all present or
  // all absent (owned).
  PtrCopie<Vecteur> fonction_potentiel, fonction_potentiel_t;
  PtrCopie<Vecteur> invar_B, invar_B_t;
  PtrCopie<Vecteur> invar_J, invar_J_t;

 private:
  // Deletes the six vectors.
  void Libere_vecteurs();
};

#endif
