#ifndef LOI_MAXWELL2D_D_H
#define LOI_MAXWELL2D_D_H

// Plane-strain Maxwell law (keyword MAXWELL2D_D): the 3D Maxwell step with eps33 = D33 = 0;
// the out-of-plane stress sigma33, which the 2D tensors cannot hold, is kept in the
// point's record, enters the 3D trace and follows the 3D deviatoric rule.

#include "laws/viscous/Maxwell_commun.h"

class Loi_maxwell2D_D : public Maxwell_commun
{
 public:
  // sigma33 at t+dt and at t.
  class SaveResul_Loi_maxwell2D_D : public Loi_comp_abstraite::SaveResul
  {
   public:
    SaveResul_Loi_maxwell2D_D() = default;
    SaveResul_Loi_maxwell2D_D(const SaveResul_Loi_maxwell2D_D&) = default;
    SaveResul* Nevez_SaveResul() const override { return new SaveResul_Loi_maxwell2D_D(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    // sig33_t; the value at t+dt takes it too, so that a commit right after keeps it.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override { sig33_t = sig33; }
    void TversTdt() override { sig33 = sig33_t; }
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
    double Deformation_plastique() override { return 0.; }

    double sig33 = 0., sig33_t = 0.;
  };

  Loi_maxwell2D_D();
  Loi_maxwell2D_D(const Loi_maxwell2D_D& a) = default;
  ~Loi_maxwell2D_D() override = default;

  SaveResul* New_et_Initialise() override { return new SaveResul_Loi_maxwell2D_D(); }
  // A plane-strain law follows no thickness: 0.
  double HsurH0(SaveResul*) const override { return 0.; }
  bool Contrainte_hors_plan(const SaveResul* save, double& s33) const override
  {
    const auto* r = dynamic_cast<const SaveResul_Loi_maxwell2D_D*>(save);
    if (r == nullptr) return false;
    s33 = r->sig33;
    return true;
  }
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_maxwell2D_D(*this); }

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
  // The stress of the step and sigma33 into the record.
  void Pas(SaveResul_Loi_maxwell2D_D& rec, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& gijBB_t,
           TenseurBB& epsBB_tdt, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, TenseurHH& sigHH_tdt, bool derivees);
};

#endif
