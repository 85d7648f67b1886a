#ifndef THERMICHARGESESSAI_H
#define THERMICHARGESESSAI_H

// A small thermal element kind for the tests of the loads and results of the thermal
// base: any reference geometry on the given nodes, with its main strain computer on a
// metric given by the test, one point state per integration point (of the given local
// dimension), the kind's residual and stiffness storage, and, on request, a face, an edge
// or a frontier point prepared as a kind prepares it before a load (strain computer on the
// entity's nodes and metric, load residual and stiffness). The protected loops of the base
// are made public. Metrics and reference elements belong to the test and outlive the
// element.

#include <memory>
#include <string>
#include <vector>

#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "elements/thermal/ElemThermi.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/DdlElement.h"
#include "points/LesPtIntegThermiInterne.h"
#include "points/PtIntegThermiInterne.h"
#include "reference_elements/ElemGeomC0.h"
#include "Resolin/Mat_pleine.h"

namespace thermiloads {

class ThermiChargesEssai : public ElemThermi
{
 public:
  // geom: the element's reference geometry (id_geom its kind), met: the main metric,
  // dim_loc: the dimension of the point vectors, nddl: residual and stiffness size.
  ThermiChargesEssai(const Tableau<Noeud*>& tab, ElemGeomC0& geom, Enum_geom id_geom, Met_abstraite& met,
                     int dim_loc, const DdlElement& ddl)
    : ElemThermi(1, 1, tab, LINEAIRE, id_geom), geom_(geom), ddl_(ddl), res_(ddl.NbDdl()),
      raid_(ddl.NbDdl(), ddl.NbDdl(), 0.), tab_rS_(6, nullptr), tab_kS_(6, nullptr), tab_rA_(12, nullptr),
      tab_kA_(12, nullptr), tab_rN_(8, nullptr), tab_kN_(8, nullptr)
  {
    residu = &res_;
    raideur = &raid_;
    res_extS = &tab_rS_;
    raid_extS = &tab_kS_;
    res_extA = &tab_rA_;
    raid_extA = &tab_kA_;
    res_extN = &tab_rN_;
    raid_extN = &tab_kN_;
    metrique = &met;
    defo = new Deformation(met, tab_noeud, geom.TaDphi(), geom.TaPhi(), DEFORMATION_STANDART);
    const int nbi = geom.Nbi();
    points_.Change_taille_PtIntegThermi(nbi, dim_loc);
    pts_thermi = &points_;
    save_defo.Change_taille(nbi, nullptr);
    for (int i = 1; i <= nbi; ++i) save_defo(i) = defo->New_et_Initialise();
    save_loi_thermo.Change_taille(nbi, nullptr);
    save_loi_meca.Change_taille(nbi, nullptr);
    energies_t.Change_taille(nbi);
    energies_tdt.Change_taille(nbi);
    defo_faces.Change_taille(6, nullptr);
    defo_aretes.Change_taille(12, nullptr);
  }
  ThermiChargesEssai(const ThermiChargesEssai&) = delete;
  ThermiChargesEssai& operator=(const ThermiChargesEssai&) = delete;

  // Face (edge) n: strain computer on its nodes (kept by the test, alive as long as the
  // element) with the metric met and reference element ref; nres load slots, ncol columns.
  void Prepare_face(int n, Tableau<Noeud*>& noeuds, Met_abstraite& met, ElemGeomC0& ref, int nres, int ncol)
  {
    defo_faces(n) = new Deformation(met, noeuds, ref.TaDphi(), ref.TaPhi(), DEFORMATION_STANDART);
    Prepare_stockage(tab_rS_, tab_kS_, n, nres, ncol);
  }
  void Prepare_arete(int n, Tableau<Noeud*>& noeuds, Met_abstraite& met, ElemGeomC0& ref, int nres, int ncol)
  {
    defo_aretes(n) = new Deformation(met, noeuds, ref.TaDphi(), ref.TaPhi(), DEFORMATION_STANDART);
    Prepare_stockage(tab_rA_, tab_kA_, n, nres, ncol);
  }
  void Prepare_point(int n, int nres, int ncol) { Prepare_stockage(tab_rN_, tab_kN_, n, nres, ncol); }
  // Zeroes the element's own storage and every prepared load target.
  void Zero()
  {
    res_.Zero();
    raid_.Initialise(0.);
    for (Tableau<Vecteur*>* t : {&tab_rS_, &tab_rA_, &tab_rN_})
      for (int i = 1; i <= t->Taille(); ++i)
        if ((*t)(i) != nullptr) (*t)(i)->Zero();
    for (Tableau<Mat_pleine*>* t : {&tab_kS_, &tab_kA_, &tab_kN_})
      for (int i = 1; i <= t->Taille(); ++i)
        if ((*t)(i) != nullptr) (*t)(i)->Initialise(0.);
  }
  Vecteur& Residu() { return res_; }
  Mat_pleine& Raideur() { return raid_; }
  LesPtIntegThermiInterne& Points() { return points_; }
  Deformation* Defo() { return defo; }
  void Erreur_flux(double e)
  {
    if (erreur_flux == nullptr) erreur_flux = new double(e);
    *erreur_flux = e;
  }

  // ---- the base's protected loops, public for the tests
  using ElemThermi::SM_charge_surf_E;
  using ElemThermi::SMR_charge_surf_I;
  using ElemThermi::SM_charge_pres_E;
  using ElemThermi::SMR_charge_pres_I;
  using ElemThermi::SM_charge_line_E;
  using ElemThermi::SMR_charge_line_I;
  using ElemThermi::SM_charge_line_Suiv_E;
  using ElemThermi::SMR_charge_line_Suiv_I;
  using ElemThermi::SM_charge_surf_Suiv_E;
  using ElemThermi::SMR_charge_surf_Suiv_I;
  using ElemThermi::SM_charge_vol_E;
  using ElemThermi::SMR_charge_vol_I;
  using ElemThermi::SM_charge_hydro_E;
  using ElemThermi::SMR_charge_hydro_I;
  using ElemThermi::SM_charge_hydrodyn_E;
  using ElemThermi::SM_charge_hydrodyn_I;
  using ElemThermi::Valeur_multi;
  using ElemThermi::Valeurs_Tensorielles;
  using ElemThermi::VarDualSort;
  using ElemThermi::AffDefCont;

  // ---- the rest of the kind's contract, unused by the tests
  void LectureDonneesParticulieres(UtilLecture*, Tableau<Noeud*>*) override {}
  ResRaid Calcul_implicit(const ParaAlgoControle&) override
  {
    ResRaid r;
    r.res = &res_;
    r.raid = &raid_;
    return r;
  }
  Vecteur* CalculResidu_t(const ParaAlgoControle&) override { return &res_; }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle&) override { return &res_; }
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse) override { return nullptr; }
  Element* Complete(BlocGen&, LesFonctions_nD*) override { return nullptr; }
  void TdtversT() override {}
  void TversTdt() override {}
  ElemGeomC0& ElementGeometrique() const override { return geom_; }
  const ElemGeomC0& ElementGeometrique_const() const override { return geom_; }
  const DdlElement& TableauDdl() const override { return ddl_; }
  void DefLoi(LoiAbstraiteGeneral*) override {}
  Element* Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) override { return this; }
  void Point_physique(const Coordonnee&, Coordonnee&, Enum_dure) override {}
  void Point_physique(const Coordonnee&, Tableau<Coordonnee>&) override {}
  void Info_com_Element(UtilLecture*, std::string&, Tableau<Noeud*>*) override {}
  int PointLePlusPres(Enum_dure, Enum_ddl, const Coordonnee&) override { return 1; }
  Coordonnee CoordPtInteg(Enum_dure, Enum_ddl, int, bool& erreur) override
  {
    erreur = true;
    return Coordonnee();
  }
  Tableau<double> Valeur_a_diff_temps(bool, Enum_dure, const List_io<Ddl_enum_etendu>&, int) override
  {
    return Tableau<double>();
  }
  void ValTensorielle_a_diff_temps(bool, Enum_dure, List_io<TypeQuelconque>&, int) override {}
  void AfficheVarDual(std::ostream&, Tableau<std::string>&) override {}
  const Tableau<ElFrontiere*>& Frontiere(bool) override { return tabb; }
  bool SurfExiste(int) const override { return false; }
  bool AreteExiste(int) const override { return false; }
  void Lecture_base_info(std::istream&, const Tableau<Noeud*>*, int) override {}
  void Ecriture_base_info(std::ostream&, int) override {}
  Element* Nevez_copie() const override { return nullptr; }
  void ConstTabDdl() override {}
  void Plus_ddl_Flux() override {}
  void Inactive_ddl_Flux() override {}
  void Active_ddl_Flux() override {}
  void Active_premier_ddl_Flux() override {}
  void LectureFlux(UtilLecture*) override {}
  void FluxAbsolues(Tableau<Vecteur>&) override {}
  double Long_arrete_mini_sur_c(Enum_dure) override { return 0.; }
  ElFrontiere* new_frontiere_lin(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }
  ElFrontiere* new_frontiere_surf(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }
  int Dim_flux_gradT() const override { return points_.NbPti() > 0 ? points_(1).GradTB_const().Dimension() : 0; }

 private:
  void Prepare_stockage(Tableau<Vecteur*>& tr, Tableau<Mat_pleine*>& tk, int n, int nres, int ncol)
  {
    vecteurs_.push_back(std::make_unique<Vecteur>(nres));
    matrices_.push_back(std::make_unique<Mat_pleine>(nres, ncol, 0.));
    tr(n) = vecteurs_.back().get();
    tk(n) = matrices_.back().get();
  }

  ElemGeomC0& geom_;
  DdlElement ddl_;
  Vecteur res_;
  Mat_pleine raid_;
  LesPtIntegThermiInterne points_;
  Tableau<Vecteur*> tab_rS_;
  Tableau<Mat_pleine*> tab_kS_;
  Tableau<Vecteur*> tab_rA_;
  Tableau<Mat_pleine*> tab_kA_;
  Tableau<Vecteur*> tab_rN_;
  Tableau<Mat_pleine*> tab_kN_;
  std::vector<std::unique_ptr<Vecteur>> vecteurs_;
  std::vector<std::unique_ptr<Mat_pleine>> matrices_;
};

}  // namespace thermiloads

#endif
