#ifndef MAHEO_HYPER_H
#define MAHEO_HYPER_H

// Isotropic hyperelastic law of Maheo (keyword MAHEO_HYPER), a potential of the first
// reduced invariant J1 = J_r(1) of B alone:
//   W = mu2 x + Qs^2/mu1 ln cosh(mu1 sqrt(x) / Qs),  x = J1 - 3,
// a linear term plus a saturating one whose initial shear stiffness is mu1 and whose
// stress levels off at the scale Qs; the small-strain shear modulus is mu1 + 2 mu2. No
// volumetric term: a pure change of volume gives no stress. Each coefficient is a
// constant or a curve of the temperature, and may be multiplied by a scalar function nD.
//
// One law object serves every point of its material: the values in force and the
// potential's values are scratch fields of one point's computation, which allocates
// nothing once warm.

#include <iosfwd>
#include <list>

#include "laws/framework/CourbeLoi.h"
#include "laws/framework/FonctionLoi.h"
#include "laws/hyper_potentials/Hyper_W_gene_3D.h"

class Courbe1D;
class Fonction_nD;

class Maheo_hyper : public Hyper_W_gene_3D
{
 public:
  // The three coefficients, in the order of the block and of the restart record.
  enum Coef { c_Qsig, c_mu1, c_mu2, nb_coef };
  // "Qsig_rev", "mu1_rev", "mu2_rev" for the coefficient c.
  static const char* Nom_coef(int c);

  // Every coefficient unset (-ConstMath::trespetit), no curve, no function, 3 parameters
  // exported per point.
  Maheo_hyper();
  // Copies the data; inline curves and functions ("_") are duplicated, named ones shared;
  // the values in force start at 0.
  Maheo_hyper(const Maheo_hyper& a);
  Maheo_hyper& operator=(const Maheo_hyper&) = delete;
  // Deletes the inline curves and functions.
  ~Maheo_hyper() override;

  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Maheo_hyper(*this); }

  // ------------------------------------------------------------ data
  // Reads the block from its first record: the three coefficients (values or curves), the
  // optional function nD block, regularisation, sortie_post_ and the common tail. A
  // recognised word left unread on a record the reader leaves is a reading error naming it.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // The commented template (standard, or with the explanations when the answer is not o).
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when every coefficient is given (a value or a curve), else 0 with the reasons and
  // the law printed.
  int TestComplet() override;
  // Restart record of the law (cas 1: coefficients, curves, functions, sortie_post), then
  // the base's part (every cas). A record written without sortie_post still reads.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // The point's record, with 3 parameter slots and the potential when sortie_post is 1.
  SaveResul* New_et_Initialise() override;

  // No volumetric potential: both moduli are 0.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;

  // ------------------------------------------------------------ potential
  // W and its derivative in J_r(1) (ordre 2: also the second one) at the last kinematics
  // with the values in force; no volumetric part, nothing in J_r(2), J_r(3). A J_r(1) - 3
  // below -petit, a Qs not > 0, a ratio mu1/Qs below 0 or a denominator 0 stops the point.
  void Potentiel_et_var(int ordre, DeriveesW& w) override;
  // The values in force at the point: constants or curves at the current temperature,
  // times the functions nD evaluated with the metric record of the call.
  void Parametres_actuels() override;

  // ------------------------------------------------------------ accessors
  double Qsig_rev() const { return coef_rev[c_Qsig]; }
  double Mu1_rev() const { return coef_rev[c_mu1]; }
  double Mu2_rev() const { return coef_rev[c_mu2]; }
  double Fact_regularisation() const { return fact_regularisation; }
  // The curve of the temperature and the function nD of coefficient c, or null (owned by
  // the law when named "_").
  const Courbe1D* Courbe_temperature(int c) const { return coef_temperature[c].get(); }
  const Fonction_nD* Fonction_nD_coef(int c) const { return coef_nD[c].get(); }
  // Values in force and potential of the last computation.
  double Valeur_en_cours(int c) const { return coef_use[c]; }
  double W_d_() const { return W_d; }
  double W_d_J1_() const { return W_d_J1; }
  double W_d_J1_2_() const { return W_d_J1_2; }
  // For the tests of the potential alone: sets the values in force and J_r(1).
  void Impose_pour_essai(double Qs, double mu1, double mu2, double J1);

 protected:
  const char* Nom_classe() const override { return "Maheo_hyper"; }
  // Qs, mu1, mu2 in force.
  void Para_loi_actuels(Vecteur& p) const override;

 private:
  double coef_rev[nb_coef];                // as read (constant case); -trespetit when unset
  double coef_use[nb_coef] = {0., 0., 0.};  // values in force at the current point
  double fact_regularisation;              // added to the denominators of the derivatives
  CourbeLoi coef_temperature[nb_coef];
  FonctionLoi coef_nD[nb_coef];
  double W_d = 0., W_d_J1 = 0., W_d_J1_2 = 0.;  // potential and its derivatives in J_r(1)
  std::list<SaveResul*> liste_save;  // one element: the point's record, for the functions nD
};

#endif
