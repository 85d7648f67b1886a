#ifndef TRELOARN_H
#define TRELOARN_H

// Treloar law (keyword TRELOAR) on the older invariant base: with b = V^(1/3), a = V^(4/3),
// L = ln V and beta = (4/3) Ieps^2 + 3 - 4 Ieps - 4 II (= J^(-4/3) tr B, so that
// beta a = the isochoric first invariant of B), the potential per unit of reference volume is
//   W / J0 = K V L^2 / 2 + C (beta a - 3),
// compressible neo-Hooke C (I1bar - 3) + K V (ln V)^2 / 2: no stress at rest, and every term,
// volumetric ones included, scaled by J0 (no dependence on the element's size).

#include <iosfwd>

#include "laws/hyperelastic_invariants/Hyper3DN.h"

class TreloarN : public Hyper3DN
{
 public:
  // K = C = 0, law TRELOAR, category CAT_MECANIQUE.
  TreloarN();
  TreloarN(const TreloarN& a) = default;
  ~TreloarN() override = default;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new TreloarN(*this); }

  // K then C from the first record, then the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record: "TRELOAR  compressibilite K coef Treloar C" in case 1, then the base's part.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template of the block (no console question).
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 0 with a message when K and C are both 0, else the framework's test.
  int TestComplet() override;

  void Potentiel(double& jacobien_0, double& Ieps, double& V, double& II, double& E, double& EV, double& EII,
                 double& EIeps) override;
  void Potentiel_et_var(double& jacobien_0, double& Ieps, double& V, double& II, double& E, double& EV,
                        double& EII, double& EIeps, double& EVV, double& EII2, double& EIeps2, double& EIIV,
                        double& EIepsV, double& EIepsII) override;

  double Compressibilite() const { return K; }
  double Coef_Treloar() const { return C; }


 private:
  double K = 0.;  // volumetric coefficient
  double C = 0.;  // Treloar coefficient
};

#endif
