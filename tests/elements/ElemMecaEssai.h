/*
 * Supplies a deterministic law and a one-element model whose residual and tangent can be checked
 * against each other. An evaluation starts in the element's Calcul_implicit, CalculResidu_t or
 * CalculResidu_tdt, which clear the storage and hand the work tables to the loops of ElemMeca; the
 * law is reached from there, and its base driver comes back to the stress routines defined here.
 * The element keeps a plain pointer to the law, so the law must outlive it and can serve several
 * elements. The law's public fields can be changed between evaluations, and a requested failure is
 * used up by the first evaluation that reaches its point.
 */
#ifndef ELEMMECAESSAI_H
#define ELEMMECAESSAI_H

// A small mechanical element kind and a small elastic law for the tests of the element
// core: one 8-node hexahedron (GeomHexalin) with its metric and strain computer, its
// point states and records, its residual and stiffness storage and its work tables; its
// faces and edges are 4-node quadrangles and 2-node segments.
//
// The law gives sig^ij = lambda tr(eps) g^ij + 2 mu eps^ij (eps the element's strain,
// indices raised with g^ij at t+dt) with its exact variations, so that the element's
// tangent is the derivative of its residual. It can also fail at a chosen point (once),
// scale the Jacobian it returns at chosen points and give a modulus per point.

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "MetOutilsTest.h"
#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/DdlElement.h"
#include "reference_elements/GeomHexalin.h"
#include "Resolin/Mat_pleine.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace elemtest {

// How the law fails at its failing point.
enum class Echec { aucun, non_convergence, inconnue, sortie, sortie_finale };

// The Cal_ overrides wrap the base drivers: the failure check comes before the driver, the
// Jacobian factor after it. The stress routines copy the tensors into plain 3x3 arrays, so the
// formulas can be read and checked term by term.
class LoiElasEssai : public Loi_comp_abstraite
{
 public:
  explicit LoiElasEssai(Enum_comp id = ISOELAS) : Loi_comp_abstraite(id, CAT_MECANIQUE, 3) {}

  double lambda = 1.2, mu = 0.8;      // the two coefficients
  Echec echec = Echec::aucun;         // failure asked at point pti_echec, once
  // HexaEssai numbers its points from 1, so the default 0 matches none of them: setting echec
  // alone triggers nothing, a point must be chosen as well.
  int pti_echec = 0;
  int code_echec = 0;                 // code carried by a non-convergence
  // Read on the implicit path only; Cal_explicit_tdt raises the failure before its driver whatever
  // this flag says.
  bool echec_dans_contrainte = false; // fail inside the stress computation (inside the driver)
  std::map<int, double> facteur_jacobien;  // Jacobian returned times this, by point
  std::map<int, double> module_pti;        // equivalent modulus by point (else E_defaut)
  // Independent of lambda and mu: 1.2 and 0.8 would give a Young modulus of 0.8 * (3.6 + 1.6) / 2
  // = 2.08, not 4. A test that changes the coefficients must set this value too if it needs the
  // two to agree.
  double E_defaut = 4.;

  void LectureDonneesParticulieres(UtilLecture*, LesCourbes1D&, LesFonctions_nD&) override {}
  void Affiche() const override {}
  void Lecture_base_info_loi(std::istream&, int, LesReferences&, LesCourbes1D&, LesFonctions_nD&) override {}
  void Ecriture_base_info_loi(std::ostream&, int) override {}
  void Info_commande_LoisDeComp(UtilLecture&) override {}
  double HsurH0(SaveResul*) const override { return 1.; }
  // The copy takes the settings as they stand, including a failure not yet raised and both
  // per-point maps.
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiElasEssai(*this); }
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }
  double Module_young_equivalent(Enum_dure, const Deformation& def, SaveResul*) override
  {
    // find leaves the map as it is; operator[] would insert a zero modulus for a point that was
    // never set, and the default would then be lost for it.
    auto it = module_pti.find(def.NumInteg());
    return it == module_pti.end() ? E_defaut : it->second;
  }

  const Met_abstraite::Impli& Cal_implicit(SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl,
                                           PtIntegMecaInterne& pt, Tableau<TenseurBB*>& d_epsBB, double& jacobien,
                                           Vecteur& d_jacobien_tdt, Tableau<TenseurHH*>& d_sigHH,
                                           const ParaAlgoControle& pa, CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                           CompThermoPhysiqueAbstraite* loiTP, bool dilatation, EnergieMeca& energ,
                                           const EnergieMeca& energ_t, bool premier_calcul) override
  {
    // Thrown before the driver runs, so this call has changed neither the stress nor the Jacobian.
    // With echec_dans_contrainte set, the exception comes instead from Calcul_DsigmaHH_tdt, with
    // the driver's work half done.
    if (!echec_dans_contrainte) Echoue(def.NumInteg());
    const Met_abstraite::Impli& ex =
        Loi_comp_abstraite::Cal_implicit(saveDon, def, tab_ddl, pt, d_epsBB, jacobien, d_jacobien_tdt, d_sigHH, pa,
                                         saveTP, loiTP, dilatation, energ, energ_t, premier_calcul);
    // Applied once the driver has finished, so the stress and its variations come from the true
    // Jacobian. d_jacobien_tdt is not scaled: with a factor other than 1 it is no longer the
    // derivative of the returned Jacobian.
    Facteur(def.NumInteg(), jacobien);
    return ex;
  }
  const Met_abstraite::Expli_t_tdt& Cal_explicit_tdt(SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl,
                                                     PtIntegMecaInterne& pt, Tableau<TenseurBB*>& d_epsBB,
                                                     double& jacobien, CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                                     CompThermoPhysiqueAbstraite* loiTP, bool dilatation,
                                                     EnergieMeca& energ, const EnergieMeca& energ_t,
                                                     bool premier_calcul) override
  {
    Echoue(def.NumInteg());
    const Met_abstraite::Expli_t_tdt& ex = Loi_comp_abstraite::Cal_explicit_tdt(
        saveDon, def, tab_ddl, pt, d_epsBB, jacobien, saveTP, loiTP, dilatation, energ, energ_t, premier_calcul);
    Facteur(def.NumInteg(), jacobien);
    return ex;
  }

  // Stress and exact variations; energy 1/2 sig:eps.
  void Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement&, BaseB&, TenseurBB&, TenseurHH&, BaseB&,
                           Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
                           TenseurBB&, TenseurBB&, TenseurHH& gijHH, Tableau<TenseurBB*>&,
                           Tableau<TenseurHH*>& d_gijHH, double&, double&, Vecteur&, TenseurHH& sigHH,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca&, double& K,
                           double& G, const Met_abstraite::Impli&) override
  {
    // The point number comes from the current point state, as no Deformation is passed here. When
    // there is no current point the failure stays pending.
    if (echec_dans_contrainte && Ptintmeca_en_cours() != nullptr) Echoue(Ptintmeca_en_cours()->Nb_pti());
    double g[3][3], e[3][3], s[3][3];
    Lire(gijHH, g);
    Lire(epsBB, e);
    Contrainte(g, e, s);
    // Writing i >= j is enough: g and e are symmetric, so g e g is too, and the symmetric tensor
    // holds one value for both (i,j) and (j,i).
    for (int i = 0; i < 3; i++)
      for (int j = 0; j <= i; j++) sigHH.Coor(i + 1, j + 1) = s[i][j];
    // One variation per degree of freedom, the count being taken from d_sigHH; d_gijHH and d_epsBB
    // must hold at least as many entries. With an empty table only the stress is computed.
    for (int n = 1; n <= d_sigHH.Taille(); n++)
    {
      double dg[3][3], de[3][3], ds[3][3];
      Lire(*d_gijHH(n), dg);
      Lire(*d_epsBB(n), de);
      Variation(g, e, dg, de, ds);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j <= i; j++) d_sigHH(n)->Coor(i + 1, j + 1) = ds[i][j];
    }
    // Must follow the filling of sigHH, since the double contraction reads it. With g the identity
    // and eps11 = 0.01 alone, sig11 = 0.028 and the energy is 0.5 * 0.028 * 0.01 = 0.00014.
    energ.ChangeEnergieElastique(0.5 * (sigHH && epsBB));
    // Bulk modulus matching the two coefficients: 1.2 + 1.6 / 3 = 1.733 with the defaults.
    K = lambda + 2. * mu / 3.;
    G = mu;
  }
  void Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement&, TenseurBB&, TenseurHH&, BaseB&, BaseH&,
                      TenseurBB& epsBB, TenseurBB&, TenseurBB&, TenseurHH& gijHH, Tableau<TenseurBB*>&, double&,
                      double&, TenseurHH& sigHH, EnergieMeca& energ, const EnergieMeca&, double& K, double& G,
                      const Met_abstraite::Expli_t_tdt&) override
  {
    // Same stress, energy and moduli as the implicit routine, without the variations. Both go
    // through Contrainte, so explicit and implicit residuals can be compared; a change of the
    // formula belongs there, with Variation kept in step.
    double g[3][3], e[3][3], s[3][3];
    Lire(gijHH, g);
    Lire(epsBB, e);
    Contrainte(g, e, s);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j <= i; j++) sigHH.Coor(i + 1, j + 1) = s[i][j];
    energ.ChangeEnergieElastique(0.5 * (sigHH && epsBB));
    K = lambda + 2. * mu / 3.;
    G = mu;
  }

 private:
  void Echoue(int pti)
  {
    if (pti != pti_echec || echec == Echec::aucun) return;
    // The request is cleared before throwing, because nothing after the throw would run. A caller
    // that catches the exception and evaluates again therefore gets through the same point.
    const Echec e = echec;
    echec = Echec::aucun;
    switch (e)
    {
      case Echec::non_convergence: throw ErrNonConvergence_loiDeComportement(code_echec);
      // A standard exception, unlike the program's own types in the other cases, to exercise the
      // handling of an error the law does not announce.
      case Echec::inconnue: throw std::runtime_error("essai");
      case Echec::sortie: throw ErrSortie();
      case Echec::sortie_finale: throw ErrSortieFinale();
      case Echec::aucun: break;
    }
  }
  void Facteur(int pti, double& jacobien) const
  {
    // A point without an entry keeps its Jacobian, as if its factor were 1. Zero and negative
    // factors are applied as given, which lets a test produce a degenerate or inverted point.
    auto it = facteur_jacobien.find(pti);
    if (it != facteur_jacobien.end()) jacobien *= it->second;
  }
  // Copies all nine components, from the tensors' indices starting at 1 to arrays starting at 0,
  // so that the product loops need no special case for symmetry.
  template <class T>
  static void Lire(const T& t, double m[3][3])
  {
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) m[i][j] = t(i + 1, j + 1);
  }
  // s = lambda tr(g e) g + 2 mu g e g
  void Contrainte(const double g[3][3], const double e[3][3], double s[3][3]) const
  {
    // The trace is g^ij eps_ij, not the sum of the diagonal of e: with g = diag(4, 1, 1) and e11 =
    // 0.01 alone it is 0.04.
    double tr = 0.;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) tr += g[i][j] * e[i][j];
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
      {
        double geg = 0.;
        for (int k = 0; k < 3; k++)
          for (int l = 0; l < 3; l++) geg += g[i][k] * e[k][l] * g[l][j];
        // With g the identity and e11 = 0.01 alone, tr = 0.01 and geg11 = 0.01, hence s11 = 1.2 *
        // 0.01 + 1.6 * 0.01 = 0.028 and s22 = s33 = 0.012.
        s[i][j] = lambda * tr * g[i][j] + 2. * mu * geg;
      }
  }
  void Variation(const double g[3][3], const double e[3][3], const double dg[3][3], const double de[3][3],
                 double ds[3][3]) const
  {
    // Product rule on Contrainte, g varying as well as e because the metric moves with the nodes.
    // Dropping the dg terms would leave the stress right but make the tangent differ from the
    // derivative of the residual.
    double tr = 0., dtr = 0.;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
      {
        tr += g[i][j] * e[i][j];
        dtr += dg[i][j] * e[i][j] + g[i][j] * de[i][j];
      }
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
      {
        double d = 0.;
        for (int k = 0; k < 3; k++)
          for (int l = 0; l < 3; l++)
            d += dg[i][k] * e[k][l] * g[l][j] + g[i][k] * de[k][l] * g[l][j] + g[i][k] * e[k][l] * dg[l][j];
        // Check with g the identity, e11 = 0.01, dg11 = 0.1 and de = 0: dtr = 0.001, d = 0.002, so
        // ds11 = 1.2 * (0.001 + 0.001) + 1.6 * 0.002 = 0.0056. Directly, s11 = 2.8 * 0.01 * g11^2
        // has the variation 2.8 * 0.01 * 2 * 0.1 = 0.0056.
        ds[i][j] = lambda * (dtr * g[i][j] + tr * dg[i][j]) + 2. * mu * d;
      }
  }
};

// The test kind: an 8-node hexahedron on the given nodes, the law given, with its own
// residual and stiffness storage.
class HexaEssai : public ElemMeca
{
 public:
  // A complete element (density 1) when loi is given; without a law, a bare element
  // with neither metric nor strain computer.
  HexaEssai(const Tableau<Noeud*>& tab, Loi_comp_abstraite* loi, Enum_type_deformation type = DEFORMATION_STANDART)
    : ElemMeca(1, 1, tab, LINEAIRE, HEXAEDRE), geom(8), nddl(24), tab_ddl(mettest::Disposition(8, 3)),
      res(nddl), raid(nddl, nddl, 0.)
  {
    // Linked before the early return, so a bare element has its residual and stiffness storage
    // too.
    residu = &res;
    raideur = &raid;
    if (loi == nullptr) return;
    const int nbi = geom.Nbi();
    points.Change_taille_PtIntegMeca(nbi, 3);
    for (int i = 1; i <= nbi; i++)
    {
      points(i).Change_Nb_mail(1);
      points(i).Change_Nb_ele(1);
      // This number is the one the law compares with pti_echec when it fails inside the stress
      // computation.
      points(i).Change_Nb_pti(i);
    }
    lesPtIntegMeca = &points;
    // The metric comes first because the strain computer is built on it. The element owns it
    // through met; metrique is only a second pointer to the same object.
    met = std::make_unique<Met_abstraite>(3, 3, tab_ddl, mettest::ListeComplete(), 8);
    metrique = met.get();
    deformation = new Deformation(*met, tab_noeud, geom.TaDphi(), geom.TaPhi(), type);
    loiComp = loi;
    masse_volumique = 1.;
    tab_save_def.Change_taille(nbi, nullptr);
    tab_save_loi.Change_taille(nbi, nullptr);
    // These entries stay null: the element has no thermophysical law to create records for.
    tab_save_loi_TP.Change_taille(nbi, nullptr);
    for (int i = 1; i <= nbi; i++)
    {
      tab_save_def(i) = deformation->New_et_Initialise();
      // The law chooses the type of its record, so a derived test law can plant its own and find
      // it again through the element. The strain record on the line before needs deformation to
      // exist already.
      tab_save_loi(i) = loi->New_et_Initialise();
    }
    tab_energ.Change_taille(nbi);
    tab_energ_t.Change_taille(nbi);
    // One set of first variations serves all the points, so its content is that of the point
    // computed last.
    d_epsBB.Change_taille(nddl);
    d_sigHH.Change_taille(nddl);
    for (int k = 1; k <= nddl; k++)
    {
      d_epsBB(k) = NevezTenseurBB(3);
      d_sigHH(k) = NevezTenseurHH(3);
    }
    // Second variations are stored point by point, as they are computed once and then reused: 8
    // points times 24 x 24 pairs make 4608 tensors. They dominate the cost of building an element.
    d2_epsBB.Change_taille(nbi);
    for (int i = 1; i <= nbi; i++)
    {
      d2_epsBB(i).Change_taille(nddl, nddl);
      for (int k = 1; k <= nddl; k++)
        for (int l = 1; l <= nddl; l++) d2_epsBB(i)(k, l) = NevezTenseurBB(3);
    }
  }
  ~HexaEssai() override
  {
    // The work tensors are owned by this class. The loops follow the table sizes, so they do
    // nothing for a bare element or a copy, whose tables are empty.
    for (int k = 1; k <= d_epsBB.Taille(); k++)
    {
      delete d_epsBB(k);
      delete d_sigHH(k);
    }
    for (int i = 1; i <= d2_epsBB.Taille(); i++)
      for (int k = 1; k <= nddl; k++)
        for (int l = 1; l <= nddl; l++) delete d2_epsBB(i)(k, l);
  }
  // The core's copy, the kind relinking its point states (no work tables: the copy is
  // not evaluated).
  HexaEssai(const HexaEssai& a)
    : ElemMeca(a), geom(8), nddl(24), tab_ddl(a.tab_ddl), res(nddl), raid(nddl, nddl, 0.), points(a.points)
  {
    // Without this the copy would go on reading and writing the point states of the original, and
    // would be left with a dangling pointer once the original is destroyed.
    lesPtIntegMeca = &points;
  }
  HexaEssai& operator=(const HexaEssai&) = delete;

  // The kind's evaluations: storage zeroed, then the loops.
  ResRaid Calcul_implicit(const ParaAlgoControle& pa) override
  {
    res.Zero();
    raid.Zero();
    // The last argument asks for the second variations, wanted until a call returns true. If the
    // call returns false or throws, d2_complet stays false and the next evaluation computes them
    // again.
    if (ElemMeca::Cal_implicit(tab_ddl, d_epsBB, d2_epsBB, d_sigHH, geom.Nbi(), geom.TaWi(), pa, !d2_complet))
      d2_complet = true;
    ResRaid r;
    // The result points to the element's own storage: it is valid while the element lives, and the
    // next evaluation overwrites it. Copy the values before evaluating again, for instance to form
    // finite differences.
    r.res = &res;
    r.raid = &raid;
    return r;
  }
  Vecteur* CalculResidu_t(const ParaAlgoControle& pa) override
  {
    // The same vector serves this method, CalculResidu_tdt and Calcul_implicit, so two residuals
    // cannot be compared through their pointers. The final false selects time t, where
    // CalculResidu_tdt passes true.
    res.Zero();
    Cal_explicit(tab_ddl, d_epsBB, geom.Nbi(), geom.TaWi(), pa, false);
    return &res;
  }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) override
  {
    res.Zero();
    Cal_explicit(tab_ddl, d_epsBB, geom.Nbi(), geom.TaWi(), pa, true);
    return &res;
  }
  void Flambage(Mat_pleine& geo, Mat_pleine& init, const ParaAlgoControle& pa)
  {
    // geo and init belong to the caller and are not cleared here, unlike res and raid. The second
    // variations are requested at each call, and d2_complet is left unchanged.
    Cal_matGeom_Init(geo, init, tab_ddl, d_epsBB, d2_epsBB, d_sigHH, geom.Nbi(), geom.TaWi(), pa, true);
  }

  // Access to the core's data for the checks.
  LesPtIntegMecaInterne& Points() { return points; }
  Deformation* Def() { return deformation; }
  Tableau<Deformation*>& DefSurf() { return defSurf; }
  Tableau<Deformation*>& DefArete() { return defArete; }
  void Change_dilatation(int d) { dilatation = d; }
  void Change_masse_volumique(double r) { masse_volumique = r; }
  void Change_E_el_bulk_t(double e) { E_el_bulk_t = e; }
  void Change_erreur(double e)
  {
    // The storage is allocated on the first call only; later calls overwrite the value in place,
    // so a pointer already taken to it stays valid.
    if (erreur_sig == nullptr) erreur_sig = new double(e);
    *erreur_sig = e;
  }
  void Change_hourglass(Enum_StabHourglass t) { type_stabHourglass = t; }
  // Deletes the strain record of point i (the entry becomes null).
  void Retire_save_def(int i)
  {
    delete tab_save_def(i);
    // Otherwise Save_def would hand out a pointer to a deleted record, and a second call for the
    // same point would delete it twice.
    tab_save_def(i) = nullptr;
  }
  const Tableau<EnergieMeca>& Energ() const { return tab_energ; }
  Tableau<EnergieMeca>& Energ_t() { return tab_energ_t; }
  bool D2_complet() const { return d2_complet; }
  bool Premier_calcul_loi() const { return premier_calcul_loi; }
  double E_bulk_t() const { return E_el_bulk_t; }
  const EnergieMeca& Energie_totale_t() const { return energie_totale_t; }
  Loi_comp_abstraite::SaveResul* Save_loi(int i) const { return tab_save_loi(i); }
  Deformation::SaveDefResul* Save_def(int i) const { return tab_save_def(i); }
  int Interne_pour_essai(Enum_dure t, const Coordonnee& M, Coordonnee* theta)
  {
    // Any time other than TEMPS_0 and TEMPS_t is treated as t+dt.
    return t == TEMPS_0 ? Interne_0(M, theta) : (t == TEMPS_t ? Interne_t(M, theta) : Interne_tdt(M, theta));
  }

  // ---- the rest of the kind's contract, unused by the tests
  void LectureDonneesParticulieres(UtilLecture*, Tableau<Noeud*>*) override {}
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse) override { return nullptr; }
  // The complement blocks are tested by calling Complete_ElemMeca directly, without going through
  // this method.
  Element* Complete(BlocGen&, LesFonctions_nD*) override { return nullptr; }
  // the element-level commit and roll back (the points are the tests' own business)
  void TdtversT() override { TdtversT_(); }
  void TversTdt() override { TversTdt_(); }
  ElemGeomC0& ElementGeometrique() const override { return geom; }
  const ElemGeomC0& ElementGeometrique_const() const override { return geom; }
  const DdlElement& TableauDdl() const override { return tab_ddl; }
  void DefLoi(LoiAbstraiteGeneral*) override {}
  Element* Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) override { return this; }
  void Point_physique(const Coordonnee&, Coordonnee&, Enum_dure) override {}
  void Point_physique(const Coordonnee&, Tableau<Coordonnee>&) override {}
  void Info_com_Element(UtilLecture*, std::string&, Tableau<Noeud*>*) override {}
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
  // No face or edge is reported as existing, yet the two new_frontiere_ methods can still build
  // one when asked.
  bool SurfExiste(int) const override { return false; }
  bool AreteExiste(int) const override { return false; }
  Element* Nevez_copie() const override { return nullptr; }
  void ConstTabDdl() override {}
  void Plus_ddl_Sigma() override {}
  void Inactive_ddl_Sigma() override {}
  void Active_ddl_Sigma() override {}
  void Active_premier_ddl_Sigma() override {}
  const DdlElement& Tableau_de_Sig1() const override { return tab_ddl; }
  void LectureContraintes(UtilLecture*) override {}
  void ContraintesAbsolues(Tableau<Vecteur>&) override {}
  double Long_arrete_mini_sur_c(Enum_dure temps) override { return Interne_Long_arrete_mini_sur_c(temps, 0); }
  ElFrontiere* new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddl) override
  {
    // The edge number is ignored: all edges are of the same kind, and the nodes and degrees of
    // freedom passed in tell them apart. The face method below works the same way.
    return new FrontSegLine(tab, ddl);
  }
  ElFrontiere* new_frontiere_surf(int, Tableau<Noeud*>& tab, DdlElement& ddl) override
  {
    return new FrontQuadLine(tab, ddl);
  }
  int Dim_sig_eps() const override { return 3; }

 private:
  // Mutable because ElementGeometrique is const but must return a reference that can be modified.
  mutable GeomHexalin geom;
  // Must stay declared before res and raid: members are initialised in declaration order, and both
  // take their size from it.
  int nddl;
  DdlElement tab_ddl;
  Vecteur res;
  Mat_pleine raid;
  // lesPtIntegMeca holds the address of this member, hence the relinking in the copy constructor.
  LesPtIntegMecaInterne points;
  std::unique_ptr<Met_abstraite> met;
  Tableau<TenseurBB*> d_epsBB;
  Tableau<TenseurHH*> d_sigHH;
  Tableau<Tableau2<TenseurBB*> > d2_epsBB;
  bool d2_complet = false;  // every point's second variation is computed
};

// The unit cube [0,1]^3 from the reference hexahedron [-1,1]^3.
inline Coordonnee Cube(const Coordonnee& p)
{
  // Each coordinate goes from -1..1 to 0..1: (-1, 0, 1) becomes (0, 0.5, 1). The volume is divided
  // by 8.
  return Coordonnee(0.5 * (p(1) + 1.), 0.5 * (p(2) + 1.), 0.5 * (p(3) + 1.));
}

// x = F X on the reference cube [-1, 1]^3.
inline const double F[3][3] = {{1.1, 0.05, 0.}, {0., 0.95, 0.02}, {0.03, 0., 1.05}};
inline Coordonnee Homogene(const Coordonnee& X)
{
  // The sums below accumulate into x, so they rely on its starting at zero. X = (1, 1, 1) gives
  // (1.15, 0.97, 1.08), the row sums of F. Its determinant, about 1.097, is positive, so the
  // mapped element keeps its orientation.
  Coordonnee x(3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) x(i + 1) += F[i][j] * X(j + 1);
  return x;
}

}  // namespace elemtest

#endif
