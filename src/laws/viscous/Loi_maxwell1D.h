#ifndef LOI_MAXWELL1D_H
#define LOI_MAXWELL1D_H

// 1D Maxwell law (keyword MAXWELL1D): a spring E in series with a dashpot mu along the bar,
// integrated over a step by backward Euler,
//   sigma = mu / (E dt + mu) sigma_t + E dt mu / (E dt + mu) g^11 g^11 D_11;
// E, mu and the coefficient xn (read, printed and saved, not used by the stress) may be
// curves of the temperature. No point record: the history is the stress at t.

#include "laws/framework/Loi_comp_abstraite.h"

class Courbe1D;

class Loi_maxwell1D : public Loi_comp_abstraite
{
 public:
  static constexpr double non_defini = -1e-16;  // -ConstMath::trespetit

  Loi_maxwell1D();
  // Copies every parameter; clones the curves the law owns (named "_"), shares the others.
  Loi_maxwell1D(const Loi_maxwell1D& a);
  Loi_maxwell1D& operator=(const Loi_maxwell1D&) = delete;
  ~Loi_maxwell1D() override;

  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override;
  // mu E / (E dt + mu).
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  // Not available: stops the run.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_maxwell1D(*this); }
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;

  // ------------------------------------------------------------ accessors
  double Valeur_E() const { return E; }
  double Valeur_mu() const { return mu; }
  double Valeur_xn() const { return xn; }
  bool Simple() const { return simple; }
  int Type_derivee() const { return type_derivee; }
  const Courbe1D* E_fonction_temperature() const { return E_temperature; }
  const Courbe1D* Mu_fonction_temperature() const { return mu_temperature; }
  const Courbe1D* Xn_fonction_temperature() const { return xn_temperature; }

 private:
  // E, mu, xn from their curves at the current temperature.
  void Mise_a_jour_parametres();
  // The stress sigma^11 at t+dt from the state of the step.
  double Contrainte(double s, double D, double g, double G, double Et, double c) const;
  void Energies(double sig, double g, double dt, EnergieMeca& energ, const EnergieMeca& energ_t) const;
  void Libere_courbes();

  double E = non_defini;
  double mu = non_defini;
  Courbe1D* E_temperature = nullptr;   // owned when named "_"
  Courbe1D* mu_temperature = nullptr;
  int type_derivee = -1;
  double xn = 1.;
  Courbe1D* xn_temperature = nullptr;
  bool simple = true;                  // no xn= read
};

#endif
