#ifndef HART_SMITH3D_H
#define HART_SMITH3D_H

// Hart-Smith hyperelastic law (keyword HART_SMITH3D), a potential of the reduced
// invariants J1, J2 of B and of the volume ratio V:
//   W = C1 F(J1) + C2 ln(J2/3) + W_v(V) [+ W_c(J1, V)],  F(J1) = int_3^J1 exp(C3 (x-3)^2) dx
// with one of the family's four volumetric potentials and its optional stiffening term.
// C1, C2, C3 and K may each be a constant or a curve of the temperature, and be multiplied
// by a function nD. F is read from a table of 51 points built for the C3 in force.

#include <iosfwd>
#include <list>

#include "laws/framework/CourbeLoi.h"
#include "laws/framework/FonctionLoi.h"
#include "laws/hyper_potentials/Hyper_W_gene_3D.h"

class Hart_Smith3D : public Hyper_W_gene_3D
{
 public:
  // Every coefficient unset (-trespetit), volumetric type 1, no stiffening term.
  Hart_Smith3D();
  // Copies every field; curves and functions defined in place are duplicated.
  Hart_Smith3D(const Hart_Smith3D& a);
  Hart_Smith3D& operator=(const Hart_Smith3D&) = delete;
  ~Hart_Smith3D() override = default;

  // ------------------------------------------------------------ data
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Case 1: the coefficients, the type, the stiffening term and sortie_post; then the
  // framework's part in every case.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when C1, C2, C3, K (and a, r with the stiffening term) are given, else 0 and the law
  // prints itself.
  int TestComplet() override;
  // The point's record: potential and 4 parameters (K, C1, C2, C3) when sortie_post is 1.
  SaveResul* New_et_Initialise() override { return Nouveau_SaveResul(); }
  // 6 C1 as read.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Hart_Smith3D(*this); }

  // ------------------------------------------------------------ accessors
  double C1_() const { return C1; }
  double C2_() const { return C2; }
  double C3_() const { return C3; }
  double K_() const { return K; }
  int Type_potvol() const { return type_potvol; }
  bool Avec_courbure() const { return avec_courbure; }
  double A_courbure() const { return a_courbure; }
  double R_courbure() const { return r_courbure; }
  // Curves (0 C1, 1 C2, 2 C3, 3 K, 4 a, 5 r) and functions (0 C1, 1 C2, 2 C3, 3 K); null
  // when absent.
  const Courbe1D* Courbe(int i) const { return courbes[i].get(); }
  const Fonction_nD* Fonction(int i) const { return fonctions[i].get(); }
  // F(J1) from the table built for C3.
  double F_J1(double J1);

  // Index of each coefficient in the tables of curves, functions and values.
  enum { iC1 = 0, iC2, iC3, iK, ia, ir };

 protected:
  const char* Nom_classe() const override { return "Hart_Smith3D"; }
  // C1, C2, C3, K (and a, r) at the point: curves at the temperature, then the functions
  // nD (in the order K, C1, C2, C3) with the call's metric record.
  void Parametres_actuels() override;
  // (K, C1, C2, C3) in force.
  void Para_loi_actuels(Vecteur& p) const override;
  // W = C1 F(J1) + C2 ln(J2/3) + W_v [+ W_c], all three reported as elastic energy.
  void Potentiel_et_var(int ordre, DeriveesW& w) override;

 private:
  // The 51 points (J1, F) of F for the coefficient c3 (trapezoidal rule, 5 sub-steps per
  // interval of 0.1 up to 6, then of 0.2 up to 10).
  void Calcul_courbe_evolW_J1(double c3);

  double C1, C2, C3, K;  // as read; -trespetit when not given
  int type_potvol = 1;   // volumetric potential, 1 to 4
  bool avec_courbure = false;
  double a_courbure = 0., r_courbure = 0.;  // stiffening term (a, r may come from curves)
  CourbeLoi courbes[6];      // curves of the temperature of C1, C2, C3, K, a, r
  FonctionLoi fonctions[4];  // multipliers of C1, C2, C3, K

  // Work values of one call.
  double C1_actuel = 0., C2_actuel = 0., C3_actuel = 0., K_actuel = 0.;
  // Table of F: abscissae, values, and the C3 it was built for.
  double tab_J1[51] = {}, tab_F[51] = {};
  double C3_table = 0.;
  // The point's record handed to the functions nD (one element, set at each call).
  std::list<SaveResul*> liste_save{nullptr};
};

#endif
