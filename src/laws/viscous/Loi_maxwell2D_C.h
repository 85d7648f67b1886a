#ifndef LOI_MAXWELL2D_C_H
#define LOI_MAXWELL2D_C_H

// Plane-stress Maxwell law (keyword MAXWELL2D_C): the 3D Maxwell step in which the
// thickness strain rate D33 is chosen, in closed form, so that sigma33 = 0; the point's
// record keeps the thickness strain eps33 of the law's measure and its rate D33, and h/h0 is
// the ratio of that strain (Almansi or logarithmic).

#include "geometry/Vecteur.h"
#include "laws/viscous/Maxwell_commun.h"

class Loi_maxwell2D_C : public Maxwell_commun
{
 public:
  // Thickness strain and its rate, at t+dt and at t.
  class SaveResul_Loi_maxwell2D_C : public Loi_comp_abstraite::SaveResul
  {
   public:
    SaveResul_Loi_maxwell2D_C() = default;
    SaveResul_Loi_maxwell2D_C(const SaveResul_Loi_maxwell2D_C&) = default;
    SaveResul* Nevez_SaveResul() const override { return new SaveResul_Loi_maxwell2D_C(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    // The values at t; those at t+dt take them too, so that a commit right after keeps them.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
    double Deformation_plastique() override { return 0.; }

    double eps33 = 0., Deps33 = 0., eps33_t = 0., Deps33_t = 0.;
  };

  Loi_maxwell2D_C();
  Loi_maxwell2D_C(const Loi_maxwell2D_C& a) = default;
  ~Loi_maxwell2D_C() override = default;

  SaveResul* New_et_Initialise() override { return new SaveResul_Loi_maxwell2D_C(); }
  // eps33 of the record (t+dt) and exp(eps33).
  double Eps33BH(SaveResul* s) const override;
  // The law's own strain across the plane (its DEF_EPAISSEUR).
  bool Deformation_hors_plan(const SaveResul* s, double& e33) const override;
  bool Deformation_hors_plan_t(const SaveResul* s, double& e33) const override;
  bool Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const override;
  // h/h0 of the thickness strain (that of Rapport_epaisseur).
  double HsurH0(SaveResul* s) const override;
  // h/h0 of the thickness strain in the law's measure (not finite where no thickness has it);
  // no slope (0): its variations are those below.
  bool Rapport_epaisseur(SaveResul* s, double& r, double& pente) const override;
  // d(h/h0) per ddl of the last Calcul_DsigmaHH_tdt, from those of eps33 of its closed form;
  // null after an explicit computation.
  const Vecteur* d_Rapport_epaisseur(SaveResul*) const override;
  Loi_comp_abstraite* Contraintes_planes_de_3D() override { return this; }
  // DEF_EPAISSEUR (eps33), D_EPAISSEUR (D33).
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                             std::list<int>& decal) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_maxwell2D_C(*this); }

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

 protected:
  const Textes& Txt() const override;

 private:
  // The thickness rate, the stress of the step and the record's thickness values; over a
  // vanishing step the values at t and the transported stress are kept.
  void Pas(SaveResul_Loi_maxwell2D_C& rec, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& gijBB_t,
           TenseurBB& epsBB_tdt, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, TenseurHH& sigHH_tdt, bool derivees);

  // Under the Almansi measure, the mixed thickness strain 1/2 (1 - u) and rate
  // (1 - (h_t/h0)^2 u) / (2 dt) of the 3D kinematics, u = (h0/h)^2; under the logarithmic
  // one, ln(h/h0) and (1 - (h_t/h)^2) / (2 dt).
  bool Almansi() const;
  // h/h0 of the thickness strain e33 and d(h/h0) / d eps33, both not finite where no
  // thickness has that strain.
  void Rapport(double e33, double& r, double& dr_de) const;

  bool pas_nul_ = false;          // the last step was of vanishing length
  double beta_ = 0., beta_p_ = 0.;  // the coefficients of the closed form of D33
  double ht2_ = 1.;               // (h_t/h0)^2 of the step (Almansi)
  double v_ = 1.;                 // (h_t/h)^2 of the step (logarithmic)
  Vecteur d_rapport_;             // d(h/h0) per ddl of the last implicit computation
  bool d_rapport_valide_ = false;
};

#endif
