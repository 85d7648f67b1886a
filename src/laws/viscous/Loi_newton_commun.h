#ifndef LOI_NEWTON_COMMUN_H
#define LOI_NEWTON_COMMUN_H

// What the Newtonian and power-law viscous laws (1D, plane strain, 3D) share: the viscosity
// mu, the exponent xn, the lower limit Deps0 (each of mu and xn a value or a curve of the
// temperature), the stress S = mu (D_bar:D_bar + Deps0)^(xn/2) D_bar of the strain rate,
// its variations, the viscous dissipation; their reading, printing, template, completeness
// and restart record. No per-point record. The members differ by the quantity D_bar (the
// rate itself in 1D, its deviator over the plane or the space otherwise) and by a few
// texts and limits.

#include <string>

#include "laws/framework/CourbeLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"

class Loi_newton_commun : public Loi_comp_abstraite
{
 public:
  Loi_newton_commun(Enum_comp id, int dimension);
  Loi_newton_commun(const Loi_newton_commun& a) = default;
  ~Loi_newton_commun() override = default;

  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when the viscosity is given (a value or a curve), else 0 with the message.
  int TestComplet() override;
  // 1D and plane strain: mu / t (ConstMath::tresgrand while t <= trespetit); 3D: 0.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;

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
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  double Mu() const { return mu; }
  double Xn() const { return xn; }
  double Deps_0() const { return Deps0; }
  bool Simple() const { return simple; }
  Courbe1D* Mu_temperature() const { return mu_temperature.get(); }
  Courbe1D* Xn_temperature() const { return xn_temperature.get(); }

 protected:
  // The class name, the end keyword, the first lines of the print and of the template.
  virtual const char* Nom_classe() const = 0;
  virtual const char* Titre_affiche() const = 0;
  virtual const char* Titre_aide() const = 0;
  std::string Mot_fin() const { return "fin_coeff_" + Nom_comp(Id_comport()); }
  // mu and xn of their curves at the current temperature.
  void Mise_a_jour_parametres();
  // 1 / dt of the current increment; a |dt| below trespetit gives tresgrand (its sign in 1D
  // and plane strain, a message for a negative dt in 3D).
  double Inverse_dt() const;
  // The stress of the rate DepsBB (mixed with g), into sigHH; Db the rate quantity, II its
  // square, S the mixed stress (n x n, row-major); ou names the computation.
  void Contrainte(const char* ou, const TenseurBB& DepsBB, const TenseurHH& g, TenseurHH& sigHH, double Db[9],
                  double& II, double S[9]) const;
  // The dissipation at t plus dt sigma:D.
  static void Energie(const TenseurHH& sigHH, const TenseurBB& DepsBB, EnergieMeca& energ, const EnergieMeca& energ_t);

  double mu;                 // -trespetit: not read
  CourbeLoi mu_temperature;  // mu(T), or none
  double xn = 1.;
  CourbeLoi xn_temperature;  // xn(T), or none
  bool simple = true;        // Newtonian: xn and Deps0 ignored
  double Deps0 = 0.01;
};

#endif
