#ifndef ISO_ELAS_EXPO1D_H
#define ISO_ELAS_EXPO1D_H

// 1D nonlinear elastic law (keyword ISO_ELAS_ESPO1D): the secant modulus follows a curve
// of the axial strain, sigma = E f(|eps|) eps, with eps the mixed axial strain at t+dt.
// E and nu are constants or scalar functions nD evaluated at the point; nu only feeds
// the reported moduli. The per-point record (that of the isotropic Hooke laws) keeps the
// secant modulus E f and nu used, offered as E_YOUNG and NU_YOUNG. One law object serves
// every point of its material and keeps the last values of its functions: not reentrant.

#include <list>

#include "laws/elastic/Loi_iso_elas_commun.h"
#include "laws/framework/CourbeLoi.h"

class Iso_elas_expo1D : public Loi_iso_elas_commun
{
 public:
  // E and nu not given, no curve.
  Iso_elas_expo1D();
  // Copies E and nu; shares named curve and functions, clones owned ones.
  Iso_elas_expo1D(const Iso_elas_expo1D& a);
  ~Iso_elas_expo1D() override = default;

  // Reads "E= <E or E_fonction_nD: f> nu= <nu or nu_fonction_nD: f>", then on the next
  // record "f_coefficient <curve name or kind ...>", then the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record (law data in case 1 only, then the base's part).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template of the block.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when E, nu (in range) and the curve are set; else 0 with the reasons printed.
  int TestComplet() override;
  // Secant modulus of the record at t or t+dt; at 0 the small-strain one E f(0); 0 else.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // E / (3 (1 - 2 nu)) with the E and nu of Module_young_equivalent's time.
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // Not available: stops the run.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Iso_elas_expo1D(*this); }

  // Stress at t+dt (explicit routes).
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // Stress at t+dt and its variation per degree of freedom (the curve's slope included).
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // The multiplier (null when none); owned when named "_".
  const Courbe1D* F_coefficient() const { return f_coefficient.get(); }

 protected:
  const char* Nom_classe() const override { return "Iso_elas_expo1D"; }
  // Records start at zero.
  SaveResul_iso_elas* Nouveau_SaveResul() const override;

 private:
  // E and nu at the point (functions evaluated with the metric record given), the curve's
  // value c and slope cp at |eps|; the record receives E c and nu. ou names the
  // computation in the messages.
  void Parametres(double x, double& c, double* cp, const Met_abstraite::Impli* impli,
                  const Met_abstraite::Expli_t_tdt* expli, const char* ou);
  // E and nu at time 0 (functions with every argument at zero or its default).
  double E_initial() const;
  double Nu_initial() const;
  // The traces of a computation (display level above 4).
  void Traces(const char* ou, double epsBB, double eps, double gHH, double x, const double* c, double E_f,
              double sig, double sigHH, double K, double G, double ener) const;

  CourbeLoi f_coefficient;                   // multiplier f(|eps|)
  std::list<SaveResul*> li_save_en_cours;    // the point's record, for the functions (one entry)
};

#endif
