#ifndef ELEMTHERMIESSAI_H
#define ELEMTHERMIESSAI_H

// A small thermal element kind and a small conduction law for the tests of the thermal
// element base: a 2-node segment (GeomSeg) in a 3D space, TEMP at both nodes, with its
// metric, strain computers, point states and records, residual, tangent and capacity
// storage and its work tables.
//
// The law gives q^i = lambda(T) g^ij dT/dtheta^j with lambda(T) = lambda0 (1 + beta T), T
// the temperature of the point at t+dt, and its exact variations with the nodal
// temperatures, so that the element's tangent is the derivative of its residual. It can
// scale the Jacobian it returns at chosen points, and its point record holds one number.

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Resolin/Mat_pleine.h"
#include "boundary/FrontSegment.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "control/ParaAlgoControle.h"
#include "elements/thermal/ElemThermi.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "points/EnergieThermi.h"
#include "points/LesPtIntegThermiInterne.h"
#include "points/PtIntegThermiInterne.h"
#include "reference_elements/GeomSeg.h"
#include "tensors/ordre2/TenseurHH.h"

namespace thermitest {

class LoiConductionEssai : public CompThermoPhysiqueAbstraite
{
 public:
  // The point record: one number, written and read back.
  class SaveEssai : public SaveResul
  {
   public:
    double valeur = 0.;
    SaveResul* Nevez_SaveResul() const override { return new SaveEssai(*this); }
    SaveResul& operator=(const SaveResul& a) override
    {
      valeur = static_cast<const SaveEssai&>(a).valeur;
      return *this;
    }
    void Lecture_base_info(std::istream& ent, int) override
    {
      std::string mot;
      ent >> mot >> valeur;
    }
    void Ecriture_base_info(std::ostream& sort, int) override { sort << " val= " << valeur << " "; }
    void TdtversT() override {}
    void TversTdt() override {}
    void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  };

  LoiConductionEssai() : CompThermoPhysiqueAbstraite(LOI_ISO_THERMO, CAT_THERMO_PHYSIQUE, 4) {}

  double lambda0 = 2.;   // conductivity at T = 0
  double beta = 0.;      // its relative variation with T
  const Tableau<Vecteur>* phi = nullptr;   // shape values of the element's points
  std::map<int, double> facteur_jacobien;  // Jacobian returned times this, by point
  int complet = 1;                         // answer of TestComplet

  int TestComplet() override { return complet; }
  void LectureDonneesParticulieres(UtilLecture*, LesCourbes1D&, LesFonctions_nD&) override {}
  void Affiche() const override {}
  void Lecture_base_info_loi(std::istream&, int, LesReferences&, LesCourbes1D&, LesFonctions_nD&) override {}
  void Ecriture_base_info_loi(std::ostream&, int) override {}
  void Info_commande_LoisDeComp(UtilLecture&) override {}
  SaveResul* New_et_Initialise() override { return new SaveEssai; }
  CompThermoPhysiqueAbstraite* Nouvelle_loi_identique() const override { return new LoiConductionEssai(*this); }
  void Cal_donnees_thermiques(const double&, SaveResul*, const Deformation&, const double&, Enum_dure,
                              ThermoDonnee&) override
  {
  }

  const Met_abstraite::Impli& Cal_implicit(const double& pression_t, SaveResul* saveTP, const double& pression_tdt,
                                           Deformation& def, DdlElement& tab_ddl, PtIntegThermiInterne& pt,
                                           Tableau<CoordonneeB>& d_gradTB, Tableau<CoordonneeH>& d_fluxH,
                                           const ParaAlgoControle& pa, CompThermoPhysiqueAbstraite* loiTP, bool dilat,
                                           EnergieThermi& energ, const EnergieThermi& energ_t,
                                           bool premier_calcul) override
  {
    const Met_abstraite::Impli& ex =
        CompThermoPhysiqueAbstraite::Cal_implicit(pression_t, saveTP, pression_tdt, def, tab_ddl, pt, d_gradTB,
                                                  d_fluxH, pa, loiTP, dilat, energ, energ_t, premier_calcul);
    auto it = facteur_jacobien.find(def.NumInteg());
    if (it != facteur_jacobien.end()) *ex.jacobien_tdt *= it->second;
    return ex;
  }

  // q^i = lambda(T) g^ij grad_j; its variation with node k adds lambda0 beta phi_k g^ij grad_j.
  void Calcul_DfluxH_tdt(const double&, PtIntegThermiInterne& pt, const double&, DdlElement&, const Deformation& def,
                         Tableau<CoordonneeB>& d_gradTB, Tableau<CoordonneeH>& d_fluxH, ThermoDonnee&,
                         EnergieThermi& energ, const EnergieThermi&, const Met_abstraite::Impli& ex) override
  {
    const TenseurHH& g = *ex.gijHH_tdt;
    const CoordonneeB& grad = pt.GradTB_const();
    const int dim = grad.Dimension();
    const double T = pt.Temperature();
    const double lambda = lambda0 * (1. + beta * T);
    CoordonneeH& q = pt.FluxH();
    for (int i = 1; i <= dim; ++i)
    {
      double s = 0.;
      for (int j = 1; j <= dim; ++j) s += g(i, j) * grad(j);
      q(i) = lambda * s;
    }
    const int n = d_gradTB.Taille();
    if (d_fluxH.Taille() != n) d_fluxH.Change_taille(n);
    const Vecteur& N = (*phi)(def.NumInteg());
    for (int k = 1; k <= n; ++k)
    {
      CoordonneeH& dq = d_fluxH(k);
      if (dq.Dimension() != dim) dq.Change_dim(dim);
      for (int i = 1; i <= dim; ++i)
      {
        double s = 0.;
        for (int j = 1; j <= dim; ++j) s += g(i, j) * d_gradTB(k)(j);
        dq(i) = lambda * s + lambda0 * beta * N(k) * q(i) / lambda;
      }
    }
    energ.Inita(0.5 * T);
  }
};

// The test kind: a segment on the nodes given, of nbi Gauss points (the capacity points
// are the same), the law given, with its own storage.
class BarreThermiEssai : public ElemThermi
{
 public:
  // A complete element (density rho) when loi is given; without a law, a bare element
  // with neither metric nor strain computer.
  BarreThermiEssai(const Tableau<Noeud*>& tab, LoiConductionEssai* loi, int nbi = 1, double rho = 3.)
    : ElemThermi(1, 1, tab, LINEAIRE, POUT), geom(nbi, 2, PTI_GAUSS), tab_ddl(2, 1), res(2), raid(2, 2, 0.),
      masse(2, 2, 0.), d_grad(2, CoordonneeB(1)), d_flux(2, CoordonneeH(1)), d2_grad(nbi, nullptr)
  {
    tab_ddl.Change_Enum(1, 1, TEMP);
    tab_ddl.Change_Enum(2, 1, TEMP);
    residu = &res;
    raideur = &raid;
    mat_masse = &masse;
    if (loi == nullptr) return;
    loi->phi = &geom.TaPhi();
    points.Change_taille_PtIntegThermi(nbi, 1);
    pts_thermi = &points;
    met = std::make_unique<Met_abstraite>(3, 1, 2);
    metrique = met.get();
    defo = new Deformation(*met, tab_noeud, geom.TaDphi(), geom.TaPhi(), DEFORMATION_STANDART);
    defo_masse = new Deformation(*met, tab_noeud, geom.TaDphi(), geom.TaPhi(), DEFORMATION_STANDART);
    loi_thermo = loi;
    masse_volumique = rho;
    save_defo.Change_taille(nbi, nullptr);
    save_loi_thermo.Change_taille(nbi, nullptr);
    save_loi_meca.Change_taille(nbi, nullptr);
    for (int i = 1; i <= nbi; ++i)
    {
      save_defo(i) = defo->New_et_Initialise();
      save_loi_thermo(i) = loi->New_et_Initialise();
    }
    energies_tdt.Change_taille(nbi);
    energies_t.Change_taille(nbi);
  }
  // Bare elements of the base's default constructor and of its constructor by names.
  struct Defaut {};
  struct ParNoms {};
  explicit BarreThermiEssai(Defaut)
    : ElemThermi(), geom(1, 2, PTI_GAUSS), tab_ddl(2, 1), res(2), raid(2, 2, 0.), masse(2, 2, 0.)
  {
  }
  BarreThermiEssai(ParNoms, const Tableau<Noeud*>& tab)
    : ElemThermi(1, 2, tab, std::string("LINEAIRE"), std::string("POUT")), geom(1, 2, PTI_GAUSS), tab_ddl(2, 1),
      res(2), raid(2, 2, 0.), masse(2, 2, 0.)
  {
  }
  // The base's copy, the kind relinking its points.
  BarreThermiEssai(const BarreThermiEssai& a)
    : ElemThermi(a), geom(a.geom), tab_ddl(a.tab_ddl), res(2), raid(2, 2, 0.), masse(2, 2, 0.),
      d_grad(2, CoordonneeB(1)), d_flux(2, CoordonneeH(1)), points(a.points)
  {
    residu = &res;
    raideur = &raid;
    mat_masse = &masse;
    pts_thermi = &points;
  }
  BarreThermiEssai& operator=(const BarreThermiEssai&) = delete;

  // The kind's evaluations: storage zeroed, then the loops.
  ResRaid Calcul_implicit(const ParaAlgoControle& pa) override
  {
    res.Zero();
    raid.Zero();
    Cal_implicit(tab_ddl, d_grad, d2_grad, d_flux, geom.Nbi(), geom.TaWi(), pa, false);
    ResRaid r;
    r.res = &res;
    r.raid = &raid;
    return r;
  }
  Vecteur* CalculResidu_t(const ParaAlgoControle& pa) override
  {
    res.Zero();
    Cal_explicit(tab_ddl, d_grad, geom.Nbi(), geom.TaWi(), pa, false);
    return &res;
  }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) override
  {
    res.Zero();
    Cal_explicit(tab_ddl, d_grad, geom.Nbi(), geom.TaWi(), pa, true);
    return &res;
  }
  // A row for the diagonal kinds, square for the consistent one.
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse type) override
  {
    if (type == MASSE_CONSISTANTE)
      masse.Initialise(2, 2, 0.);
    else
      masse.Initialise(1, 2, 0.);
    Cal_Mat_masse(tab_ddl, type, geom.Nbi(), geom.TaPhi(), 2, geom.TaWi());
    return &masse;
  }
  void TdtversT() override
  {
    points.TdtversT();
    for (int i = 1; i <= save_loi_thermo.Taille(); ++i)
      if (save_loi_thermo(i)) save_loi_thermo(i)->TdtversT();
    TdtversT_();
  }
  void TversTdt() override
  {
    points.TversTdt();
    TversTdt_();
  }
  void Ecriture_base_info(std::ostream& sort, int cas) override
  {
    Ecriture_bas_inf(sort, cas);
    points.Ecriture_base_info(sort, cas);
  }
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas) override
  {
    Lecture_bas_inf(ent, tabMaillageNoeud, cas);
    points.Lecture_base_info(ent, cas);
  }
  Element* Complete(BlocGen& bloc, LesFonctions_nD* lesFonctions) override
  {
    return Complete_ElemThermi(bloc, lesFonctions);
  }
  const Tableau<ElFrontiere*>& Frontiere(bool force) override { return Frontiere_elethermi(6, force); }

  // ---- access to the base's data for the checks
  using ElemThermi::Cal_explicit;
  using ElemThermi::Interne;
  using ElemThermi::Interne_Long_arrete_mini_sur_c;
  LesPtIntegThermiInterne& Points() { return points; }
  Tableau<EnergieThermi>& Energies_tdt() { return energies_tdt; }
  Tableau<EnergieThermi>& Energies_t() { return energies_t; }
  Tableau<Deformation::SaveDefResul*>& Save_defo() { return save_defo; }
  Tableau<Loi_comp_abstraite::SaveResul*>& Save_loi_meca() { return save_loi_meca; }
  LoiConductionEssai::SaveEssai& Save_thermo(int i) { return static_cast<LoiConductionEssai::SaveEssai&>(*save_loi_thermo(i)); }
  Deformation* Defo() { return defo; }
  Tableau<Deformation*>& Defo_aretes() { return defo_aretes; }
  Tableau<CoordonneeH*>& Flux_t() { return points.TabfluxH_t(); }
  using ElemThermi::Act_ddl_primaire;
  using ElemThermi::Cal_explicit_hourglass;
  using ElemThermi::FluxEnAbsolues;
  using ElemThermi::Inact_ddl_primaire;
  using ElemThermi::LectureDesFlux;
  Met_abstraite* Metrique() { return metrique; }
  double& Energie_bulk_t() { return energie_bulk_t; }
  double& Energie_bulk_tdt() { return energie_bulk_tdt; }
  void Change_masse_volumique(double r) { masse_volumique = r; }
  void Change_dilatation(bool d) { avec_dilatation = d; }
  void Change_type_hourglass(Enum_StabHourglass t) { type_hourglass = t; }
  void Change_erreur(double e)
  {
    if (erreur_flux == nullptr) erreur_flux = new double(e);
    *erreur_flux = e;
  }
  void Sans_loi() { loi_thermo = nullptr; }
  void Sans_metrique() { metrique = nullptr; }
  void Change_loi_meca(Loi_comp_abstraite* l) { loi_meca = l; }
  const DdlElement& Ddl() const { return tab_ddl; }
  GeomSeg& Geom() { return geom; }

  // ---- the rest of the kind's contract, unused by the tests
  void LectureDonneesParticulieres(UtilLecture*, Tableau<Noeud*>*) override {}
  ElemGeomC0& ElementGeometrique() const override { return geom; }
  const ElemGeomC0& ElementGeometrique_const() const override { return geom; }
  const DdlElement& TableauDdl() const override { return tab_ddl; }
  void DefLoi(LoiAbstraiteGeneral*) override {}
  Element* Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) override { return this; }
  void Point_physique(const Coordonnee&, Coordonnee&, Enum_dure) override {}
  void Point_physique(const Coordonnee&, Tableau<Coordonnee>&) override {}
  void Info_com_Element(UtilLecture*, std::string&, Tableau<Noeud*>*) override {}
  void AfficheVarDual(std::ostream&, Tableau<std::string>&) override {}
  int PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M) override
  {
    return PtLePlusPres(temps, enu, M);
  }
  Coordonnee CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur) override
  {
    return CoordPtInt(temps, enu, iteg, erreur);
  }
  Tableau<double> Valeur_a_diff_temps(bool, Enum_dure, const List_io<Ddl_enum_etendu>&, int) override
  {
    return Tableau<double>();
  }
  void ValTensorielle_a_diff_temps(bool, Enum_dure, List_io<TypeQuelconque>&, int) override {}
  bool SurfExiste(int) const override { return false; }
  bool AreteExiste(int num) const override { return num == 1; }
  Element* Nevez_copie() const override { return new BarreThermiEssai(*this); }
  void ConstTabDdl() override {}
  void Plus_ddl_Flux() override {}
  void Inactive_ddl_Flux() override {}
  void Active_ddl_Flux() override {}
  void Active_premier_ddl_Flux() override {}
  void LectureFlux(UtilLecture*) override {}
  void FluxAbsolues(Tableau<Vecteur>&) override {}
  double Long_arrete_mini_sur_c(Enum_dure temps) override { return Interne_Long_arrete_mini_sur_c(temps, 0); }
  ElFrontiere* new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddl) override
  {
    return new FrontSegLine(tab, ddl);
  }
  ElFrontiere* new_frontiere_surf(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }
  int Dim_flux_gradT() const override { return 1; }

 private:
  mutable GeomSeg geom;
  DdlElement tab_ddl;
  Vecteur res;
  Mat_pleine raid;
  Mat_pleine masse;
  Tableau<CoordonneeB> d_grad;
  Tableau<CoordonneeH> d_flux;
  Tableau<Tableau2<CoordonneeB>*> d2_grad;
  LesPtIntegThermiInterne points;
  std::unique_ptr<Met_abstraite> met;  // owned by the test kind (a real kind shares its kind's)
};

// Two nodes at A and B (at 0, t and t+dt alike), carrying X1..X3 and TEMP (values T_t at
// t and T at t+dt).
struct DeuxNoeuds
{
  std::vector<std::unique_ptr<Noeud>> n;
  Tableau<Noeud*> tab;

  DeuxNoeuds(const Coordonnee& A, const Coordonnee& B) : tab(2)
  {
    for (int r = 1; r <= 2; ++r)
    {
      const Coordonnee& X = (r == 1) ? A : B;
      Tableau<Ddl> ddl(4);
      for (int i = 1; i <= 3; ++i) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X(i), HSFIXE);
      ddl(4) = Ddl(TEMP, 0., LIBRE);
      n.push_back(std::make_unique<Noeud>(r, X, X, X, ddl, 1));
      tab(r) = n.back().get();
    }
  }
  void Temperatures(double T1, double T2, double T1_t = 0., double T2_t = 0.)
  {
    tab(1)->Change_val_tdt(TEMP, T1);
    tab(2)->Change_val_tdt(TEMP, T2);
    tab(1)->Change_val_t(TEMP, T1_t);
    tab(2)->Change_val_t(TEMP, T2_t);
  }
};

}  // namespace thermitest

#endif
