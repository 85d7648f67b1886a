// Thermal element point computations: conduction residual and tangent with the Jacobian
// checks, capacity matrix, completeness, point location, error unknowns.

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "control/ParaAlgoControle.h"
#include "elements/RecherchePointInterne.h"
#include "elements/thermal/ElemThermi.h"
#include "enums/Enum_calcul_masse.h"
#include "enums/Enum_type_geom.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"
#include "laws/friction/CompFrotAbstraite.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "points/LesPtIntegThermiInterne.h"
#include "points/PtIntegThermiInterne.h"
#include "reference_elements/ElemGeomC0.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Releases the tensor temporaries when the evaluation ends, whichever way it ends.
struct LiberationTenseursThermi
{
  // The object holds nothing itself; it only marks a scope. Copying is forbidden so that one
  // evaluation has one release point: a copy that died early would release tensor temporaries
  // still in use.
  LiberationTenseursThermi() = default;
  LiberationTenseursThermi(const LiberationTenseursThermi&) = delete;
  LiberationTenseursThermi& operator=(const LiberationTenseursThermi&) = delete;
  ~LiberationTenseursThermi() { LibereTenseur(); }
};

}  // namespace

// ---------------------------------------------------------------- conduction

bool ElemThermi::Verif_jacobien(int ni, double J, double J0, const ParaAlgoControle& param) const
{
  // cas decides what happens to a finite J that is not above zero: 0 lets it go on to the
  // variation test below, 1 prints a message and returns false, 2 throws, and other values return
  // false without that message. On false, Cal_implicit skips the point.
  const int cas = param.JabobienNegatif();
  const bool fini = std::isfinite(J);
  // Written as !(J > 0.) so that zero is refused along with negative values. The separate finite
  // test is needed for plus infinity, which would pass the comparison.
  if (!fini || !(J > 0.))
  {
    if (!fini)
      std::cout << "\n **********  attention on a trouve un jacobien infini ou nan !! = (" << J << ")********* "
                << std::endl;
    if (ParaGlob::NiveauImpression() > 0)
      std::cout << "\n **********  attention on a trouve un jacobien  negatif!! (" << J << ")********* "
                << std::endl;
    // a value that is not a number cannot be computed with, whatever the option
    if (!fini) throw ErrJacobienNegatif_ElemThermi();
    if (cas == 1)
    {
      std::cout << "\n on annulle sa contribution. Element nb: " << num_elt << " nb d'integ : " << ni;
      return false;
    }
    if (cas == 2) throw ErrJacobienNegatif_ElemThermi();
    if (cas != 0) return false;
  }
  // A limit of 1 or less switches this test off. For positive Jacobians, r is the larger over the
  // smaller, so growth and shrinkage count alike: with J0 = 2, both J = 8 and J = 0.5 give r = 4,
  // and a limit of 3 throws in both cases.
  const double maxi = param.MaxiVarJacobien();
  if (maxi > 1.)
  {
    const double aJ = std::fabs(J);
    const double r = (aJ > J0) ? aJ / J0 : J0 / aJ;
    if (r > maxi)
    {
      if (ParaGlob::NiveauImpression() > 2)
        std::cout << "\n ***  attention la variation maximal du jacobien est atteinte  !! *** "
                  << "\n ele= " << num_elt << " nbi=  " << ni << " jacobien= " << J << " jacobien_0= " << J0
                  << std::endl;
      throw ErrVarJacobienMini_ElemThermi();
    }
  }
  return true;
}

// Integrates the conduction residual and tangent over the points. R and K are added to without
// being cleared here, so whatever they hold on entry stays in the result. The tables d_grad and
// d_flux are reused from point to point and need at least one entry per unknown of ddl_elem.
void ElemThermi::Cal_implicit(DdlElement& ddl_elem, Tableau<CoordonneeB>& d_grad,
                              Tableau<Tableau2<CoordonneeB>*>& d2_grad, Tableau<CoordonneeH>& d_flux, int nb_pti,
                              const Vecteur& poids_pti, const ParaAlgoControle& param, bool avec_d2_grad)
{
  // Declared first so that the tensor temporaries are released even when the Jacobian check throws
  // out of the loop.
  LiberationTenseursThermi liberation;
  const int n = ddl_elem.NbDdl();
  KV_VERIF(d_grad.Taille() >= n && d_flux.Taille() >= n,
           "\n *** erreur, tables de variations trop petites (" << d_grad.Taille() << ", " << d_flux.Taille()
                                                                  << ") pour " << n << " ddl"
                                                                  << "\n ElemThermi::Cal_implicit(...\n");
  Vecteur& R = *residu;
  Mat_pleine& K = *raideur;
  // The volume and the element energy are rebuilt from zero at each call, while the bulk energy at
  // t+dt restarts from its value at t. Repeated evaluations of the same increment therefore do not
  // pile up.
  volume = 0.;
  energie_element.Inita(0.);
  energie_bulk_tdt = energie_bulk_t;
  puissance_bulk = 0.;
  for (int ni = 1; ni <= nb_pti; ++ni)
  {
    // The point must be selected and its saved strain data put in place before the law is called,
    // because the law receives defo and works at the point that is current there.
    defo->ChangeNumInteg(ni);
    defo->Mise_a_jour_data_specif(save_defo(ni));
    PtIntegThermiInterne& pt = (*pts_thermi)(ni);
    const Met_abstraite::Impli& ex =
        loi_thermo->Cal_implicit(1.0, save_loi_thermo(ni), 1.0, *defo, ddl_elem, pt, d_grad, d_flux, param,
                                 loi_thermo, avec_dilatation, energies_tdt(ni), energies_t(ni), premier_calcul);
    // A point beyond the end of d2_grad has no table and gets null. What adds the second-variation
    // term further down is a non-null d2, not the flag: a table already stored for the point is
    // used even if avec_d2_grad is false.
    Tableau2<CoordonneeB>* d2 = (ni <= d2_grad.Taille()) ? d2_grad(ni) : nullptr;
    if (avec_d2_grad) d2 = defo->Der2GradDonneeInterpoleeScalaire(d2, TEMP);
    // Both Jacobians are read from the metric results that the law returns, so the check cannot
    // come before the law. A refused point has already been through the law; skipping it leaves
    // out its share of the volume, energy, residual and tangent.
    const double J = *ex.jacobien_tdt;
    const double J0 = *ex.jacobien_0;
    if (!Verif_jacobien(ni, J, J0, param)) continue;

    const double wJ = poids_pti(ni) * J;
    // The scaling is done on a copy: energies_tdt(ni) must keep the density at the point, and only
    // the copy, multiplied by weight and Jacobian, enters the element sum.
    EnergieThermi e(energies_tdt(ni));
    e *= wJ;
    energie_element += e;
    volume += wJ;
    const CoordonneeH& q = pt.FluxH();
    for (int i = 1; i <= n; ++i)
    {
      const CoordonneeB& dg = d_grad(i);
      // R loses the integral of dg_i . q. K gains dg_i . dq_j here and d2(i,j) . q below, the two
      // parts of the derivative of that same product, so K is minus the derivative of R with wJ
      // held constant. Changing one sign means changing the other.
      R(i) -= (dg * q) * wJ;
      for (int j = 1; j <= n; ++j) K(i, j) += (dg * d_flux(j)) * wJ;
    }
    // This part exists only when the gradient variation itself depends on the unknowns; with a
    // null table it is taken as zero.
    if (d2 != nullptr)
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) K(i, j) += ((*d2)(i, j) * q) * wJ;
  }
  // Comes after the loop because it is one contribution for the whole element, not one per point.
  if (type_hourglass != 0) Cal_implicit_hourglass();
}

void ElemThermi::Cal_explicit(DdlElement&, Tableau<CoordonneeB>&, int, const Vecteur&, const ParaAlgoControle&, bool)
{
  LibereTenseur();
}

void ElemThermi::Cal_matGeom_Init(Mat_pleine&, Mat_pleine&, DdlElement&, Tableau<CoordonneeB>&,
                                  Tableau<Tableau2<CoordonneeB>*>&, Tableau<CoordonneeH>&, int, const Vecteur&,
                                  const ParaAlgoControle&, bool)
{
  LibereTenseur();
}

ElemThermi::MatGeomInit ElemThermi::MatricesGeometrique_Et_Initiale(const ParaAlgoControle&)
{
  std::cout << "\n attention le calcul de la matrice g'eom'etrique  et de la matrice "
            << " initiale   ne sont pas implant'ees \n";
  Affiche(1);
  std::cout << "\nvoid ElemThermi::MatricesGeometrique_Et_Initiale (Mat_pleine &,Mat_pleine &)" << std::endl;
  // Sortie throws, which is why the function can end without returning a value.
  Sortie(1);
}

// ---------------------------------------------------------------- capacity

void ElemThermi::Cal_Mat_masse(DdlElement& ddl_elem, Enum_calcul_masse type, int nb_pti,
                               const Tableau<Vecteur>& taphi, int nb_noeuds, const Vecteur& poids_pti)
{
  LiberationTenseursThermi liberation;
  Mat_pleine& m = *mat_masse;
  // Unlike the conduction tangent, the matrix is cleared on entry, so each call gives a complete
  // result whatever it held before.
  m.Initialise(0.);
  // the element's own unknowns per node (one TEMP for the thermal kinds)
  const int n_dir = ddl_elem.NbDdl(1);
  const double rho = masse_volumique;
  // Selects the point in defo_masse, then reads its initial Jacobian. The selection must come
  // first, since Cal_matMass works at the current point. Using the initial configuration makes the
  // result independent of the deformation.
  auto jacobien_0 = [this](int i) {
    defo_masse->ChangeNumInteg(i);
    return *defo_masse->Cal_matMass().jacobien_0;
  };
  switch (type)
  {
    case MASSE_DIAG_COEF_EGAUX:
    {
      // The total rho * V is split equally among the nodes: with rho = 2, V = 3 and 4 nodes, each
      // coefficient is 1.5. Initialise writes it to the whole storage, which suits a matrix that
      // keeps only its diagonal terms.
      double V = 0.;
      for (int i = 1; i <= nb_pti; ++i) V += poids_pti(i) * jacobien_0(i);
      m.Initialise(rho * V / nb_noeuds);
      break;
    }
    case MASSE_DIAG_COEF_VAR:
    {
      double V = 0., A = 0.;
      // work vector kept from call to call (one element at a time)
      static Vecteur a;
      // The vector is static, so it still holds the sums of the preceding element: it is resized
      // only when the node count changes and must be cleared every time. Two threads could not run
      // this case together.
      if (a.Taille() != nb_noeuds) a.Change_taille(nb_noeuds);
      for (int j = 1; j <= nb_noeuds; ++j) a(j) = 0.;
      for (int i = 1; i <= nb_pti; ++i)
      {
        const double wj = poids_pti(i) * jacobien_0(i);
        V += wj;
        // a(j) is the integral of the squared shape function of node j, that is, the diagonal term
        // of the consistent matrix without rho.
        for (int j = 1; j <= nb_noeuds; ++j) a(j) += wj * taphi(i)(j) * taphi(i)(j);
      }
      for (int j = 1; j <= nb_noeuds; ++j) A += a(j);
      // The diagonal is stored in row 1, node after node and component after component. Dividing
      // by A makes the shares add up to rho * V: with a = (1, 1, 2) and rho * V = 8, the nodes
      // receive 2, 2 and 4.
      int k = 1;
      for (int j = 1; j <= nb_noeuds; ++j)
        for (int c = 1; c <= n_dir; ++c) m(1, k++) = rho * V * a(j) / A;
      break;
    }
    case MASSE_CONSISTANTE:
      for (int i = 1; i <= nb_pti; ++i)
      {
        // The full matrix couples every pair of nodes but only equal components. The unknowns are
        // numbered by node first: with n_dir = 2, component 1 of node 3 is row (3 - 1) * 2 + 1 =
        // 5; with one unknown per node, the row is the node number.
        const double d = poids_pti(i) * rho * jacobien_0(i);
        for (int j = 1; j <= nb_noeuds; ++j)
          for (int l = 1; l <= nb_noeuds; ++l)
          {
            const double v = d * taphi(i)(j) * taphi(i)(l);
            for (int c = 1; c <= n_dir; ++c) m((j - 1) * n_dir + c, (l - 1) * n_dir + c) += v;
          }
      }
      break;
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type Enum_calcul_masse !\n"
               << "ElemThermi::Cal_Mat_masse (... \n");
  }
}

// ---------------------------------------------------------------- checks

int ElemThermi::TestComplet()
{
  // No test returns early, so one call reports everything that is missing. The thermal law is
  // required, whereas the mechanical and friction laws may be absent and are tested only when
  // present.
  int res = Element::TestComplet();
  const int n = num_elt;
  if (loi_thermo == nullptr)
  {
    std::cout << " \n la loi thermo physique n'est pas defini dans l element " << n << '\n';
    res = 0;
  }
  else if (loi_thermo->TestComplet() != 1)
  {
    std::cout << " \n la loi thermo physique n'est pas complete dans l element " << n << '\n';
    res = 0;
  }
  if (loi_meca != nullptr && loi_meca->TestComplet() != 1)
  {
    std::cout << " \n la loi thermo physique n'est pas complete dans l element " << n << '\n';
    res = 0;
  }
  if (loi_frottement != nullptr && loi_frottement->TestComplet() != 1)
  {
    std::cout << " \n la loi de frottement n'est pas complete dans l element " << n << '\n';
    res = 0;
  }
  // The default density acts as the mark for "never given", hence the exact comparison between
  // doubles.
  if (masse_volumique == Element::masse_volumique_defaut)
  {
    std::cout << "\n la masse volumique n'est pas defini dans l element " << n << '\n';
    res = 0;
  }
  if (metrique == nullptr)
  {
    std::cout << " \n la metrique n'est pas defini dans l element " << n << '\n';
    res = 0;
  }
  if (defo == nullptr)
  {
    std::cout << " \n le type de deformation n'est pas defini dans l element " << n << '\n';
    res = 0;
  }
  // Brings whatever non-zero value the base class may have returned down to 1, the value callers
  // compare with.
  return res ? 1 : 0;
}

// Completeness is tested first, then every node must have both its Coord0 and its Coord1
// coordinates; one node without them is enough to refuse.
bool ElemThermi::FluxAbsoluePossible()
{
  if (TestComplet() == 0) return false;
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
    if (!tab_noeud(i)->ExisteCoord0() || !tab_noeud(i)->ExisteCoord1()) return false;
  return true;
}

// Without a stored error the answer is 0, which a caller cannot tell from a computed error of
// zero.
double ElemThermi::Erreur() { return erreur_flux != nullptr ? *erreur_flux : 0.; }

// ---------------------------------------------------------------- point location

int ElemThermi::Interne_0(const Coordonnee& M, Coordonnee* theta)
{
  // PointM and BaseND are members that tell Interne which configuration to use. They must be set
  // before the call and agree with the time passed to it; they keep their value afterwards, so
  // Interne must not be called without going through one of these three methods.
  PointM = &Met_abstraite::PointM_0;
  BaseND = &Met_abstraite::BaseND_0;
  return Interne(TEMPS_0, M, theta);
}

int ElemThermi::Interne_t(const Coordonnee& M, Coordonnee* theta)
{
  PointM = &Met_abstraite::PointM_t;
  BaseND = &Met_abstraite::BaseND_t;
  return Interne(TEMPS_t, M, theta);
}

int ElemThermi::Interne_tdt(const Coordonnee& M, Coordonnee* theta)
{
  PointM = &Met_abstraite::PointM_tdt;
  BaseND = &Met_abstraite::BaseND_tdt;
  return Interne(TEMPS_tdt, M, theta);
}

// Returns 0 for a point outside, 1 for inside and 2 for on the boundary within the tolerance prec.
// The configuration comes from PointM and BaseND; temps itself is used only for the thickness of a
// surface.
int ElemThermi::Interne(Enum_dure temps, const Coordonnee& M, Coordonnee* theta)
{
  ElemGeomC0& elGeom = ElementGeometrique();
  const int dim_glob = M.Dimension();
  const int dim_loc = elGeom.Dimension();
  if (dim_glob != ParaGlob::Dimension())
  {
    std::cout << "\n *** erreur, la dimension du point = (" << dim_glob << ")  et de l'espace geometrique ("
              << ParaGlob::Dimension() << ") sont differentes! "
              << "\nElemThermi::Interne(Coordonnee& M) " << std::endl;
    Affiche(4);
    Sortie(1);
  }
  KV_VERIF(ParaGlob::param != nullptr && ParaGlob::param->ParaAlgoControleActifs() != nullptr,
           "\n *** erreur, pas de parametres de controle actifs pour la recherche d'un point interne "
               << "\nElemThermi::Interne(Coordonnee& M) \n");
  const ParaAlgoControle& pa = *ParaGlob::param->ParaAlgoControleActifs();
  const double prec = pa.PointInternePrecThetaiInterne();

  Coordonnee theta_local(dim_loc);
  // When the caller gives theta, the search works directly in that object, so it is modified even
  // if the answer is 0. Otherwise a local one of the element's dimension is used.
  Coordonnee& th = theta ? *theta : theta_local;
  Met_abstraite& met = *metrique;
  RecherchePointInterne::Coordonnees_locales(elGeom, met, PointM, BaseND, tab_noeud, M, pa, th,
                                             "\nElemThermi::Interne(Coordonnee& M)");

  if (!elGeom.Interieur(th)) return 0;
  // The point is compared with the extreme point of the reference element in its own direction;
  // when the two are within prec in local coordinates, it counts as lying on the boundary.
  int res = ((elGeom.Maxi_Coor_dans_directionGM(th) - th).Norme() <= prec) ? 2 : 1;
  if ((dim_glob == 3 && dim_loc == 3) || (dim_glob == 2 && dim_loc == 2)) return res;
  if (dim_glob == 3 && dim_loc == 2)
  {
    // a surface in space: inside when within half the thickness of the surface point
    const double e = Epaisseurs(temps, th);
    const Coordonnee A = (met.*PointM)(tab_noeud, elGeom.Phi_point(th));
    // x is the depth below the skin, and its sign decides. With e = 0.2, a distance of 0.04 gives
    // x = 0.06 and the answer 1; 0.1 gives 0 and the answer 2; 0.15 gives -0.05 and the answer 0.
    // This replaces the in-plane answer, and prec is now compared with a length in space.
    const double x = e * 0.5 - (M - A).Norme();
    if (std::fabs(x) <= prec)
      res = 2;
    else
      res = (x >= 0.) ? 1 : 0;
    return res;
  }
  std::cout << " \n *** erreur : cas non implemente pour l'instant "
            << " dim_glob= " << dim_glob << " dim_loc= " << dim_loc << "\n ElemThermi::Interne(... ";
  Sortie(1);
}

// ---------------------------------------------------------------- error unknowns

DdlElement ElemThermi::Tableau_de_ERREUR() const
{
  const int nbne = tab_noeud.Taille();
  // One unknown per node, renamed ERREUR node by node, in the element's node order.
  DdlElement d(nbne, 1);
  for (int i = 1; i <= nbne; ++i) d.Change_Enum(i, 1, ERREUR);
  return d;
}

void ElemThermi::Plus_ddl_Erreur()
{
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
  {
    // The unknown starts at zero and free. It is added to the node itself, which the element holds
    // by pointer, so the change is seen by whatever else uses that node.
    Ddl d(ERREUR, 0.0, LIBRE);
    tab_noeud(i)->PlusDdl(d);
  }
}

void ElemThermi::Inactive_ddl_Erreur()
{
  // The unknown is put out of service but not removed, so Active_ddl_Erreur can bring it back
  // without adding it again.
  for (int i = 1; i <= tab_noeud.Taille(); ++i) tab_noeud(i)->Met_hors_service(ERREUR);
}

void ElemThermi::Active_ddl_Erreur()
{
  for (int i = 1; i <= tab_noeud.Taille(); ++i) tab_noeud(i)->Met_en_service(ERREUR);
}

void ElemThermi::ErreurElement(int, double&, double&, double&)
{
  std::cout << "\n attention le calcul de l'erreur sur l'element n'est pas implant'e  "
            << " pour cet element \n";
  Affiche(1);
  std::cout << "\nElemThermi::ErreurElement(int....." << std::endl;
  Sortie(1);
}
