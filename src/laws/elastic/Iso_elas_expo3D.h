#ifndef ISO_ELAS_EXPO3D_H
#define ISO_ELAS_EXPO3D_H

// 3D nonlinear isotropic elastic law (keyword ISO_ELAS_ESPO3D): Hooke's law whose Young
// modulus is multiplied by a curve of the equivalent strain, E(eps) = E f(eps_eq) with
// eps_eq = sqrt(2/3 eps:eps), Poisson's ratio constant. The stress at t+dt depends on the
// strain at t+dt only: no history, no per-point record. The tangents include the
// variation of the multiplier, so that they are those of the stress computed. One law
// object serves every point of its material; its work tensors make it not reentrant.

#include "laws/framework/CourbeLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

class Iso_elas_expo3D : public Loi_comp_abstraite
{
 public:
  // E = 0 (not given), nu = -2, no curve.
  Iso_elas_expo3D();
  // Copies E, nu and the curve (a curve defined in place is cloned); fresh work tensors.
  Iso_elas_expo3D(const Iso_elas_expo3D& a);
  ~Iso_elas_expo3D() override = default;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  // Reads "E= <E> nu= <nu>", then on the next record "f_coefficient <curve name or
  // kind ...>", then the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record (law data in case 1 only, then the base's part).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template of the block.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when E is given, nu admissible and the curve set; else 0 with the reasons printed.
  int TestComplet() override;
  // E f(0), whatever the time and the strain.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // No thickness ratio in 3D: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Iso_elas_expo3D(*this); }

  // Stress at t+dt (explicit routes).
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // Stress at t+dt and its variation per degree of freedom into the tensors d_sigHH
  // points to (owned by the caller, one per entry of d_gijBB_tdt).
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Stress and d sigma^ij / d eps_kl, in an orthonormal frame or in the natural frame of
  // ex (where the metric moves with the Almansi strain).
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  double E_young() const { return E; }
  double Nu() const { return nu; }
  // The multiplier (null when none); owned when named "_".
  const Courbe1D* F_coefficient() const { return f_coefficient.get(); }

 private:
  // What one stress computation leaves for the tangents.
  struct Etat
  {
    double E_cur = 0.;   // E f(eps_eq)
    double lambda = 0., deux_G = 0.;
    double dE = 0.;      // E f'(eps_eq) / eps_eq / 3: dE = dE * dII (0 at zero strain)
    double a_s = 0., b_s = 0.;  // sigma / E_cur = a_s tr(eps) Id + b_s eps (mixed)
  };
  // sigBH from epsBH (already set); ou names the computation in the traces.
  Etat Contrainte(const char* ou);
  // Bulk modulus: mean stress over ln(J/J0) in dilatation, else E_cur/(3(1 - 2 nu)).
  double Compressibilite(const Etat& e, const double* jacobien_tdt, const double* jacobien_0) const;

  double E = 0.;     // Young modulus at zero equivalent strain; 0 when not given
  double nu = -2.;   // Poisson's ratio
  CourbeLoi f_coefficient;  // multiplier f(eps_eq)
  // Work tensors of the stress and its variations (overwritten by every call).
  Tenseur3BH epsBH, sigBH, depsBH, dsigBH, travBH;
  Tenseur3HH travHH, epsHH, eps2HH, sHH;
};

#endif
