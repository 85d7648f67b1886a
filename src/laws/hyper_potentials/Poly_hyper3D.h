#ifndef POLY_HYPER3D_H
#define POLY_HYPER3D_H

// Polynomial hyperelastic law (keyword POLY_HYPER3D), a potential of the reduced
// invariants J1, J2 of B and of the volume ratio V:
//   W = sum_{1 <= k+l <= n} C_kl (J1-3)^k (J2-3)^l + W_v(V) [+ W_c(J1, V)]
// with one of the family's four volumetric potentials and its optional stiffening term.
// Each coefficient and K may be a constant or a curve of the temperature, and be multiplied
// by a function nD. The coefficients are kept row by row, degree d = 1..n, each row from
// C0d to Cd0 (C01 C10, C02 C11 C20, ...): the order of reading, restart and output.

#include <iosfwd>
#include <list>
#include <string>
#include <vector>

#include "laws/framework/CourbeLoi.h"
#include "laws/framework/FonctionLoi.h"
#include "laws/hyper_potentials/Hyper_W_gene_3D.h"

class Poly_hyper3D : public Hyper_W_gene_3D
{
 public:
  // The largest degree accepted (tables of (n+1)(n+2)/2 - 1 coefficients).
  static constexpr int degre_max = 20;

  // No coefficient (degree 0 until read), K unset (-trespetit), type 1, no stiffening.
  Poly_hyper3D();
  // Copies every field; curves and functions defined in place are duplicated.
  Poly_hyper3D(const Poly_hyper3D& a);
  Poly_hyper3D& operator=(const Poly_hyper3D&) = delete;
  ~Poly_hyper3D() override = default;

  // ------------------------------------------------------------ data
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Case 1: degree, coefficients, K, type, stiffening term, functions and sortie_post; then
  // the framework's part in every case.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when every coefficient and K (and a, r with the stiffening term) is given, else 0 and
  // the law prints itself.
  int TestComplet() override;
  // The point's record: potential and 1 + the number of coefficients parameters when
  // sortie_post is 1.
  SaveResul* New_et_Initialise() override { return Nouveau_SaveResul(); }
  // 6 (C10 + C01) as read: three times the small-strain shear modulus.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Poly_hyper3D(*this); }

  // ------------------------------------------------------------ accessors
  int Degre() const { return degre; }
  int Nb_coef() const { return static_cast<int>(tab_Cij.size()); }
  // The coefficient C_kl as read (k + l from 1 to the degree), its curve and its function
  // (null when absent).
  double Cij(int k, int l) const { return tab_Cij[Indice(k, l)]; }
  const Courbe1D* Cij_temperature(int k, int l) const { return tab_Cij_temperature[Indice(k, l)].get(); }
  const Fonction_nD* Cij_nD(int k, int l) const
  {
    return tab_Cij_nD.empty() ? nullptr : tab_Cij_nD[Indice(k, l)].get();
  }
  double K_() const { return K; }
  const Courbe1D* K_temperature_() const { return K_temperature.get(); }
  const Fonction_nD* K_nD_() const { return K_nD.get(); }
  int Type_potvol() const { return type_potvol; }
  bool Avec_courbure() const { return avec_courbure; }
  double A_courbure() const { return a_courbure; }
  double R_courbure() const { return r_courbure; }
  // The keyword of C_kl ("C01=").
  static std::string Nom_coef(int k, int l);
  // x^m by repeated multiplication for m >= 1, 1 for m = 0, 0 for m < 0.
  static double PuissPoten(double x, int m);
  // Place of C_kl in the tables (row k + l, position k + 1), from 0.
  static int Indice(int k, int l) { return (k + l - 1) * (k + l + 2) / 2 + k; }

 protected:
  const char* Nom_classe() const override { return "Poly_hyper3D"; }
  // The coefficients and K (and a, r) at the point: curves at the temperature, then the
  // functions nD with the call's metric record.
  void Parametres_actuels() override;
  // K, then the coefficients row by row, in force.
  void Para_loi_actuels(Vecteur& p) const override;
  // The polynomial, W_v [+ W_c]; the elastic energy reported leaves W_c out.
  void Potentiel_et_var(int ordre, DeriveesW& w) override;

 private:
  // Sizes the tables for degree n: values -trespetit, no curve, no function.
  void Dimensionne(int n);

  int degre = 0;
  double K;  // as read; -trespetit when not given
  std::vector<double> tab_Cij;                 // coefficients as read, row by row
  std::vector<double> tab_Cij_actuel;          // the same in force at the point
  std::vector<CourbeLoi> tab_Cij_temperature;  // curves of the temperature (null: constant)
  std::vector<FonctionLoi> tab_Cij_nD;         // multipliers; empty without an nD block
  CourbeLoi K_temperature;
  FonctionLoi K_nD;
  int type_potvol = 1;  // volumetric potential, 1 to 4
  bool avec_courbure = false;
  double a_courbure = 0., r_courbure = 0.;  // stiffening term (a, r may come from curves)
  CourbeLoi a_temperature, r_temperature;

  // Work values of one call.
  double K_actuel;
  double puiss_X[degre_max + 1] = {}, puiss_Y[degre_max + 1] = {};  // powers of J1-3, J2-3
  // The point's record handed to the functions nD (one element, set at each call).
  std::list<SaveResul*> liste_save{nullptr};
};

#endif
