#ifndef MOONEYRIVLIN3D_H
#define MOONEYRIVLIN3D_H

// The Mooney-Rivlin law in the reduced invariants of Hyper_W_gene_3D (keyword
// MOONEY_RIVLIN_3D):
//   W = C10 (J_r(1) - 3) + C01 (J_r(2) - 3) + W_v(V) [+ W_c(J_r(1), V)]
// with one of the framework's four volumetric potentials (type_potvol, coefficient K) and
// its optional stiffening term (a, r). C01, C10, K, a and r are constants or curves of the
// temperature; C01, C10 and K may further be multiplied by a scalar function nD. The
// framework does the kinematics, the stress, the tangent and the stored outputs; the law
// gives its coefficients at the point and its potential.
//
// Block: C01= c [C01_thermo_dependant_ curve] C10= ... K= ... [type_potvol_ n]
// [avec_courbure_ a_courbure= a r_courbure= r] [avec_nD_ / K_nD= f / C01_nD= f / C10_nD= f /
// fin_parametres_avec_nD_] [sortie_post_ 0|1]; the reader leaves a record only when no
// option keyword remains on it, and a law keyword left unread is a reading error naming it.
// Type 2 (a constant pressure K/2, even at rest) is accepted with a warning.
//
// Restart (cas 1): "\n  C01= " flag (1 " fonction_C01_temperature " curve | 0 " " value " "),
// " C01_nD: " function | " non_C01_nD ", the same for C10 and K, " typ_pot= " n " ",
// " avec_courbure= " flag [ "  a= " ... "\n  r= " ...], then " sortie_post= " s (read only
// when present), then the framework's part.

#include <iosfwd>
#include <list>

#include "laws/framework/CourbeLoi.h"
#include "laws/framework/FonctionLoi.h"
#include "laws/hyper_potentials/Hyper_W_gene_3D.h"

class Courbe1D;
class Fonction_nD;

class MooneyRivlin3D : public Hyper_W_gene_3D
{
 public:
  MooneyRivlin3D();
  // Copies every parameter; inline curves and functions ("_") are duplicated.
  MooneyRivlin3D(const MooneyRivlin3D& a);
  MooneyRivlin3D& operator=(const MooneyRivlin3D&) = delete;
  // Deletes the inline curves and functions.
  ~MooneyRivlin3D() override;

  // ------------------------------------------------------------ data
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // 0 (and the law printed) when C01, C10, K (or a, r with the stiffening term) were not
  // given.
  int TestComplet() override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  // A record of 3 parameters (K, C01, C10) when sortie_post is 1, prepared for the outputs.
  SaveResul* New_et_Initialise() override { return Nouveau_SaveResul(); }
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new MooneyRivlin3D(*this); }
  // 6 (C10 + C01): three times the small-strain shear modulus; a coefficient given by a
  // curve takes its value at the current temperature.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;

  // ------------------------------------------------------------ accessors
  double C10_lu() const { return C10; }
  double C01_lu() const { return C01; }
  double K_lu() const { return K; }
  int Type_potvol() const { return type_potvol; }
  bool Avec_courbure() const { return avec_courbure; }
  double A_courbure() const { return a_courbure; }
  double R_courbure() const { return r_courbure; }
  const Courbe1D* C01_temperature_() const { return C01_temperature.get(); }
  const Courbe1D* C10_temperature_() const { return C10_temperature.get(); }
  const Courbe1D* K_temperature_() const { return K_temperature.get(); }
  const Courbe1D* A_temperature_() const { return a_temperature.get(); }
  const Courbe1D* R_temperature_() const { return r_temperature.get(); }
  const Fonction_nD* K_nD_() const { return K_nD.get(); }
  const Fonction_nD* C01_nD_() const { return C01_nD.get(); }
  const Fonction_nD* C10_nD_() const { return C10_nD.get(); }
  // The coefficients of the last computation.
  double K_actuel_() const { return K_actuel; }
  double C01_actuel_() const { return C01_actuel; }
  double C10_actuel_() const { return C10_actuel; }

 protected:
  const char* Nom_classe() const override { return "MooneyRivlin3D"; }
  // K, C01, C10 (and a, r) at the point: curves at the current temperature, then the
  // functions nD as factors.
  void Parametres_actuels() override;
  // (K_actuel, C01_actuel, C10_actuel).
  void Para_loi_actuels(Vecteur& p) const override;
  // W_d, W_v, W_c and their derivatives; the elastic energy is W_d + W_v.
  void Potentiel_et_var(int ordre, DeriveesW& w) override;

 private:
  // Reading pieces: a coefficient "cle c" or "cle cle_thermo_ curve" (erreur_cle,
  // erreur_thermo: the error texts and labels); the function nD block.
  void Lecture_coefficient(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, const char* cle,
                           const char* cle_thermo, const char* nom, const char* lab_cle, const char* lab_thermo,
                           double& valeur, CourbeLoi& courbe);
  void Lecture_fonctions_nD(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD);
  // Restart of one coefficient (value or curve).
  void Ecriture_coefficient(std::ostream& sort, const char* cle, const char* etiquette, double valeur,
                            Courbe1D* courbe) const;
  void Lecture_coefficient(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D, const char* cle,
                           const char* message, const char* attendu, double& valeur, CourbeLoi& courbe);
  // The coefficient times the function's first value at the point (checked finite).
  double Facteur_nD(Fonction_nD* f, double valeur);

  double C10, C01, K;                    // as read (-trespetit: unset)
  double K_actuel = 0., C10_actuel = 0., C01_actuel = 0.;  // at the current point
  // curves of the temperature; null when the coefficient is a constant
  CourbeLoi C10_temperature;
  CourbeLoi C01_temperature;
  CourbeLoi K_temperature;
  int type_potvol = 1;                   // volumetric potential, 1 to 4
  bool avec_courbure = false;            // stiffening term on
  double a_courbure, r_courbure;         // its parameters (-trespetit until read)
  CourbeLoi a_temperature;
  CourbeLoi r_temperature;
  // factors of K, C01, C10; null when absent
  FonctionLoi K_nD;
  FonctionLoi C01_nD;
  FonctionLoi C10_nD;
  // potential values of the last computation
  double W_d = 0., W_v = 0., W_d_J1 = 0., W_d_J2 = 0., W_v_J3 = 0., W_v_J3J3 = 0.;
  double W_c = 0., W_c_J1 = 0., W_c_J3 = 0., W_c_J1_2 = 0., W_c_J3_2 = 0., W_c_J1_J3 = 0.;
  std::list<SaveResul*> liste_save;  // the point's record, for the functions nD (one entry)
};

#endif
