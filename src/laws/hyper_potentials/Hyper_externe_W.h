#ifndef HYPER_EXTERNE_W_H
#define HYPER_EXTERNE_W_H

// Isotropic hyperelastic law HYPER_EXTERNE_W whose potential is given by the user as a
// vector function nD of nine values, computed from the invariants of B (I_B, II_B, III_B)
// or the reduced invariants (J1, J2, J3):
//   W_d, W_v, W_d_J1, W_d_J2, W_d_J1_2, W_d_J1_J2, W_d_J2_2, W_v_J3, W_v_J3J3,
// the deviatoric part W_d(J1, J2) and the volumetric part W_v(J3), with their first and
// second derivatives. Stress and tangent are assembled from them by the framework
// Hyper_W_gene_3D:
//   sigma = (1/V) (W_d_J1 dJ1 + W_d_J2 dJ2 + W_v_J3 dJ3), elastic energy (W_d + W_v) / V.
// The bulk modulus reported is the secant one, dW_v/dV / ln V = 2 V W_v_J3 / ln V, and its
// limit 2 W_v_J3 + 4 V^2 W_v_J3J3 when |ln V| <= petit.
//
// Numeric guard: a failure of the function, or a value it returns that is not finite,
// prints a message naming the law, the function, the element and the point and throws
// ErrNonConvergence_loiDeComportement.
//
// One law object serves every point of its material: the nine values and the arguments
// given to the function are work members overwritten by each computation.

#include <iosfwd>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_etendu.h"
#include "laws/framework/FonctionLoi.h"
#include "laws/hyper_potentials/Hyper_W_gene_3D.h"

class Fonction_nD;
class SaveResulHyper_externe_W;

class Hyper_externe_W : public Hyper_W_gene_3D
{
 public:
  // No function yet, sortie_post 0.
  Hyper_externe_W();
  // An inline function is duplicated, a registry one shared.
  Hyper_externe_W(const Hyper_externe_W& a);
  Hyper_externe_W& operator=(const Hyper_externe_W&) = delete;
  // Deletes an inline function.
  ~Hyper_externe_W() override;

  // ------------------------------------------------------------ reading, printing, restart
  // "W_potentiel_fonction_nD:" and a registered function name or an inline function of
  // nine values, then optionally "sortie_post_ 0|1", then the common tail of a law.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // cas 1: " HYPER_EXTERNE_W  sortie_post_ " flag, then " 1 W_potentiel: " and the
  // function reference, or " 0 W_potentiel: "; then the common data (every cas).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // The general check and a function set; prints the law when incomplete.
  int TestComplet() override;

  // ------------------------------------------------------------ per-point record, moduli
  // A SaveResulHyper_externe_W with the stored values when sortie_post is 1.
  SaveResul* New_et_Initialise() override;
  // The record's Affiche (on standard output).
  void AfficheDataSpecif(std::ostream& sort, SaveResul* a) const override;
  // Not available: stops the run.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // The bulk modulus of the last computation at the point, whatever the time.
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // MODULE_COMPRESSIBILITE, MODULE_CISAILLEMENT, INVAR_B1..3, INVAR_J1..3, FCT_POTENTIEL_ND.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Hyper_externe_W(*this); }

  // ------------------------------------------------------------ evaluation
  // Evaluates the function at the invariants of the last kinematics, with the metric record
  // of the calling operation (one non-null), into the nine values; stores them in the
  // point's record when sortie_post is 1. A failure stops the point (guard above).
  void Potentiel_et_var2(const Met_abstraite::Impli* ex_impli, const Met_abstraite::Expli_t_tdt* ex_expli,
                         const Met_abstraite::Umat_cont* ex_umat);
  // The secant bulk modulus of the nine values of the last evaluation at the volume ratio V.
  double Module_compressibilite_secant(double V) const;

  // ------------------------------------------------------------ accessors
  // The potential function (null when none): owned when named "_", else the registry's.
  const Fonction_nD* W_potentiel_fonction() const { return W_potentiel.get(); }
  // Replaces the potential function by f (may be null): owned by the law when named "_",
  // else by whoever made it, who keeps it alive as long as the law.
  void Change_W_potentiel(Fonction_nD* f);
  int Sortie_post() const { return sortie_post; }
  // The nine values of the last evaluation, in the function's order.
  double W_d = 0., W_v = 0., W_d_J1 = 0., W_d_J2 = 0., W_d_J1_2 = 0., W_d_J1_J2 = 0., W_d_J2_2 = 0., W_v_J3 = 0.,
         W_v_J3J3 = 0.;

 protected:
  const char* Nom_classe() const override { return "Hyper_externe_W"; }
  // No coefficient: nothing to form at the point.
  void Parametres_actuels() override {}
  // No parameter stored for output (nb_para_loi is 0).
  void Para_loi_actuels(Vecteur&) const override {}
  // The function evaluated (Potentiel_et_var2), its nine values given to the framework:
  // W = W_energie = W_d + W_v, W1 = W_d_J1, W2 = W_d_J2, W3 = W_v_J3, W11 = W_d_J1_2,
  // W12 = W_d_J1_J2, W22 = W_d_J2_2, W33 = W_v_J3J3, K_s the secant modulus; the record's
  // module_compressibilite receives K_s.
  void Potentiel_et_var(int ordre, DeriveesW& w) override;

 private:
  FonctionLoi W_potentiel;
  // The arguments handed to the function: one per variable of the function that is an
  // invariant (I_B ... J3), in the function's order, with the invariant's rank (1 to 6).
  List_io<Ddl_etendu> arguments;
  Tableau<int> rang_argument;

  // Deletes an inline function and forgets the function.
  void Libere_fonction();
  // Rebuilds arguments and rang_argument from the function, and the thermo-dependence.
  void Prepare_arguments();
  // The point's record as a SaveResulHyper_externe_W (the current one when s is null), or
  // null when there is none or it is of another law.
  SaveResulHyper_externe_W* Record(SaveResul* s) const;
  // Prints "\n *** erreur loi HYPER_EXTERNE_W: <quoi>", the function and the point being
  // computed, then throws ErrNonConvergence_loiDeComportement.
  [[noreturn]] void Echec_fonction(const char* quoi) const;
};

#endif
