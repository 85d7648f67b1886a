// Transverse stabilisation forces of membranes: a force normal to the surface at the nodes,
// of intensity I = -alpha (n . dX) + w F_t, dX the displacement since the start of the
// increment, with its energy and (implicit) its tangent, added to the element's residual and
// stiffness. Surface elements only; any other geometry receives nothing. The work arrays
// are kept from call to call: a warm evaluation allocates nothing per point.

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <memory>
#include <vector>

#include "Resolin/Mat_pleine.h"
#include "elements/ElemMeca.h"
#include "elements/ElemMeca_StabMembBiel.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_type_geom.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

using Vec3Stab = std::array<double, 3>;

inline double ScalStab(const Vec3Stab& a, const Vec3Stab& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec3Stab VectStab(const Vec3Stab& a, const Vec3Stab& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Derivatives of the unit normal, one per degree of freedom; kept between calls.
std::vector<Vec3Stab>& D_normale(int nddl)
{
  // One vector serves all elements and is cleared only when the size changes. At equal size it
  // still holds the previous point's derivatives, so the caller has to overwrite all nddl entries.
  static std::vector<Vec3Stab> d;
  if (static_cast<int>(d.size()) != nddl) d.assign(nddl, Vec3Stab{0., 0., 0.});
  return d;
}

// Values of the scalar arguments of a function at a point, one table per size.
Tableau<double>& Valeurs_arguments(int n)
{
  // Slots are created on demand: a first request for n = 2 gives three slots and fills only slot
  // 2. The tables sit behind pointers, so a reference handed out stays valid when the vector
  // grows. Two functions with the same number of arguments share one table, whose values must be
  // used before the next request.
  static std::vector<std::unique_ptr<Tableau<double> > > par_taille;
  if (static_cast<int>(par_taille.size()) <= n) par_taille.resize(n + 1);
  if (!par_taille[n]) par_taille[n].reset(new Tableau<double>(n));
  return *par_taille[n];
}

// A node quantity of coordinates, null when the node has none.
const Coordonnee* Coordonnee_noeud(const Noeud& noe, EnumTypeQuelconque e)
{
  const TypeQuelconque_enum_etendu id(e);
  if (!noe.Existe_ici(id)) return nullptr;
  // A quantity stored under this name but of another type also gives null, through the failed
  // cast.
  const auto* g = dynamic_cast<const Grandeur_coordonnee*>(noe.Grandeur_quelconque(id).Const_Grandeur_pointee());
  return g ? &g->ConteneurCoordonnee_const() : nullptr;
}

// Component l (1..3) of a coordinate of dimension up to 3 (0 beyond).
inline double Comp(const Coordonnee& c, int l) { return l <= c.Dimension() ? c(l) : 0.; }

}  // namespace

// ---------------------------------------------------------------- shared pieces

void ElemMeca::Prepare_stockage_stab()
{
  // The element's residual sets the size, so it must be allocated before this call. A null pointer
  // is directed to a function-level array common to all elements; a pointer already set keeps its
  // own array.
  const int nddl = residu->Taille();
  static Vecteur residu_classe;
  static Mat_pleine raid_classe;
  if (residu_stab == nullptr) residu_stab = &residu_classe;
  if (raid_stab == nullptr) raid_stab = &raid_classe;
  if (residu_stab->Taille() != nddl) residu_stab->Change_taille(nddl);
  if (raid_stab->Nb_ligne() != nddl || raid_stab->Nb_colonne() != nddl) raid_stab->Initialise(nddl, nddl, 0.);
  residu_stab->Zero();
  raid_stab->Initialise(0.);
}

// Evaluates a user function at a point in two steps: the scalar arguments are gathered in a shared
// table and the typed ones are written straight into the function's own list, then the function is
// called on both. Only its first component is used.
double ElemMeca::Valeur_fct_stab(Fonction_nD* f, int iteg, int cas)
{
  List_io<Ddl_enum_etendu>& li_scal = f->Li_enu_etendu_scalaire();
  List_io<TypeQuelconque>& li_quel = f->Li_equi_Quel_evolue();
  Tableau<double>& val = Valeurs_arguments(static_cast<int>(li_scal.size()));
  // The sign of cas is reversed, so 1 becomes -1 and 2 becomes -2: in Valeurs_Tensorielles the
  // negative values read the metric already computed at the point, without computing it again.
  if (!li_scal.empty()) Valeur_multi(true, TEMPS_tdt, li_scal, iteg, -cas, val);
  if (!li_quel.empty()) Valeurs_Tensorielles(true, TEMPS_tdt, li_quel, iteg, -cas);
  return (*f->Valeur_FnD_Evoluee(&val, &li_scal, &li_quel))(1);
}

// Gives alpha = reference x gamma and keeps the reference in the stabilisation data. An implicit
// pass has two valid call patterns: one call with iteg = 0 while Aa_calculer is true, which sets
// the reference from the stiffness, or points 1 to nbint followed by -1 while it is false, which
// reuse the reference. An explicit pass never sets the reference; it reads the one already there.
double ElemMeca::Alpha_stab(int iteg, int nbint, bool implicite)
{
  StabMembBiel& s = *pt_StabMembBiel;
  Fonction_nD* f = s.Pt_fct_gamma();
  const int cas = implicite ? 1 : 2;
  auto gamma = [&](int p) { return f ? Valeur_fct_stab(f, p, cas) : s.Valgamma(); };
  if (!implicite)
  {
    // A closing call has no point of its own, so gamma is taken at the last one: with nbint = 3,
    // iteg = 0 evaluates the function at point 3.
    const double a = s.Stab_ref() * gamma(iteg >= 1 ? iteg : nbint);
    if (f) s.Valgamma() = a;
    return a;
  }
  const int genre = s.Type_stabMembrane();
  if (iteg == 0 && s.Aa_calculer())
  {
    int i = 0, j = 0;
    // Kinds 3, 4, 7 and 8 use the row-based maximum of the stiffness, the others its largest
    // absolute term; odd kinds then divide by the volume. For kind 1 with a largest term of 600
    // and a volume of 3, the reference is 200, and gamma = 0.1 gives alpha = 20. The stiffness
    // read here does not yet hold this call's stabilisation, which is added at the end.
    const bool gerschgorin = genre == 3 || genre == 4 || genre == 7 || genre == 8;
    double ref = gerschgorin ? raideur->Maxi_ligne_ValAbs(i) : raideur->MaxiValAbs(i, j);
    if (genre % 2 == 1) ref /= volume;
    s.Stab_ref() = ref;
    const double a = ref * gamma(nbint);
    // With a function, Valgamma stores the whole alpha, not gamma. Without one it is the constant
    // gamma and must stay untouched, since later calls multiply it by the reference again.
    if (f) s.Valgamma() = a;
    return a;
  }
  // The closing call evaluates nothing: with a function it takes back the alpha stored by the last
  // point call, so at least one point must have come before it.
  if (iteg == -1 && !s.Aa_calculer()) return f ? s.Valgamma() : s.Stab_ref() * s.Valgamma();
  if (iteg >= 1 && !s.Aa_calculer())
  {
    const double a = s.Stab_ref() * gamma(iteg);
    if (f) s.Valgamma() = a;
    return a;
  }
  // Reached by the pairings outside the two patterns, such as a point call while Aa_calculer is
  // true, or iteg = 0 while it is false.
  KV_ARRET("\n *** erreur, iteg = " << iteg << " cas non prevu dans la stabilisation "
                                    << "\n ElemMeca::Cal_implicit_StabMembBiel(..");
}

// Components of a node in the element's residual: an axisymmetric element has two, a 3D
// element keeps its three whatever the problem's axisymmetry.
static int Dim_noeud(const Vecteur& residu, int nbne) { return residu.Taille() / nbne; }

// Displacement of the node since the start of the increment. An implicit pass measures it
// from the node's XI_ITER_0 when the algorithm keeps it (else from its position at t, the
// same thing at the first iteration); an explicit pass, which has no iterations, from its
// position at t: the XI_ITER_0 an explicit scheme holds stays at zero.
static void Delta_X(const Noeud& noe, int dim, bool implicite, Vec3Stab& dX)
{
  const Coordonnee* x0 = implicite ? Coordonnee_noeud(noe, XI_ITER_0) : nullptr;
  const Coordonnee& x = *noe.Coord2();
  // Components beyond dim are set to 0, so the product with a three-component normal ignores them.
  for (int l = 0; l < 3; ++l)
    dX[l] = (l < dim) ? Comp(x, l + 1) - (x0 ? Comp(*x0, l + 1) : noe.Coord1(l + 1)) : 0.;
}

// Finds one reduction factor for the whole element, the smallest that any retained node asks for,
// then scales the stabilisation residual, the stored forces and the energy gained in this
// increment. It reads the finished nodal forces from residu_stab, so it has to run after all
// contributions are summed and before Ajoute_stab.
void ElemMeca::Limitation_stab(double alpha, const Tableau<double>* selection, const double* normale, int niveau,
                               bool implicite)
{
  StabMembBiel& s = *pt_StabMembBiel;
  Vecteur& rs = *residu_stab;
  const int dim = Dim_noeud(*residu, tab_noeud.Taille());
  if (niveau > (implicite ? 9 : 4))
  {
    std::cout << "\n residu de stabilisation avant limitation: ";
    rs.Affiche();
    std::cout << "\n residu initial (sans stabilisation):      ";
    residu->Affiche();
    std::cout << "\n maxi_F_t= " << maxi_F_t;
  }
  double c = 1.;
  bool limite = false;
  for (int k = 1; k <= tab_noeud.Taille(); ++k)
  {
    // A zero entry in selection leaves the node out; a null table keeps every node.
    if (selection != nullptr && (*selection)(k) == 0.) continue;
    double nF = 0.;
    for (int l = 1; l <= dim; ++l) nF += rs((k - 1) * dim + l) * rs((k - 1) * dim + l);
    nF = std::sqrt(nF);
    // Kinds with one normal per element pass it in. The nodal kinds pass null and each node's own
    // NN_SURF_t is read; without it nu stays zero, and so does the external force measured along
    // it.
    Vec3Stab nu{0., 0., 0.};
    if (normale != nullptr)
      nu = {normale[0], normale[1], normale[2]};
    else if (const Coordonnee* nn = Coordonnee_noeud(*tab_noeud(k), NN_SURF_t))
      for (int l = 0; l < 3; ++l) nu[l] = Comp(*nn, l + 1);
    double fe = 0.;
    if (const Coordonnee* fext = Coordonnee_noeud(*tab_noeud(k), FORCE_GENE_EXT_t))
      for (int l = 0; l < 3; ++l) fe += Comp(*fext, l + 1) * nu[l];
    fe = std::fabs(fe);
    if (fe >= s.F_mini())
    {
      // The force may not exceed Beta times the external force along the normal. With Beta = 0.5,
      // fe = 10 and nF = 20, the factor is 5 / 20 = 0.25; another node asking for 0.5 leaves it at
      // 0.25. The test on nF also protects the division.
      if (s.Beta() * fe < nF && nF > ConstMath::petit)
      {
        limite = true;
        c = std::min(std::fabs(c), std::fabs(s.Beta() * fe / nF));
        if (niveau > 3)
          std::cout << "\n limitation stabilisation due aux forces externes, F_stab gene=  " << nF << " ==> "
                    << s.Beta() * fe;
      }
    }
    else
    {
      // When the external force is below F_mini it gives no useful scale, so the bound comes from
      // the largest force at t and the force that alpha would give for the displacement D_maxi. A
      // negligible alpha skips this bound.
      const double m = std::fabs(maxi_F_t - alpha * s.D_maxi());
      if (m < nF && nF > ConstMath::petit && std::fabs(alpha) > ConstMath::pasmalpetit)
      {
        limite = true;
        c = std::min(std::fabs(c), std::fabs(m / nF));
        if (niveau > 3)
          std::cout << "\n limitation stabilisation due deplace maxi acceptable, F_stab gene= " << nF << " ==> " << m
                    << " (max_intens_via_Fext= " << s.Beta() * fe << ")";
      }
    }
  }
  if (!limite) return;
  rs *= c;
  for (int i = 1; i <= s.Taille(); ++i)
  {
    s.FF_StabMembBiel(i) *= c;
    // Only the part added since t is reduced. With an energy of 2 at t, 6 now and c = 0.25, the
    // result is 2 + 0.25 x 4 = 3.
    s.EE_StabMembBiel(i) = s.EE_StabMembBiel_t(i) + c * (s.EE_StabMembBiel(i) - s.EE_StabMembBiel_t(i));
  }
}

// ---------------------------------------------------------------- the two forms

void ElemMeca::Cal_implicit_StabMembBiel(int iteg, const Met_abstraite::Impli& ex, const int& nbint,
                                         const double& poid_volume, Tableau<double>* selection)
{
  // Called once per integration point and once to close, or once only with iteg = 0. For the kinds
  // with an element normal, point calls add into the work arrays and the closing call limits the
  // sum and adds it to the element. For the nodal-normal kinds the closing call does all the work
  // on forces.
  if (pt_StabMembBiel == nullptr) return;
  StabMembBiel& s = *pt_StabMembBiel;
  const int niveau = s.Affichage_stabilisation() > 0 ? s.Affichage_stabilisation() : ParaGlob::NiveauImpression();
  const int genre = s.Type_stabMembrane();
  KV_VERIF(genre >= 1 && genre <= 8, "\n *** erreur le type de stabilisation de membrane et/ou biel n'est pas definie "
                                         << " on ne peut pas continuer " << "\n");
  if (residu_stab == nullptr || raid_stab == nullptr) Prepare_stockage_stab();
  // Computed before any early return on purpose: a point call of a nodal kind leaves further down
  // without adding a force, but its alpha must already be stored for the closing call with iteg =
  // -1.
  const double alpha = Alpha_stab(iteg, nbint, true);
  if (Type_geom_generique(id_geom) != SURFACE) return;
  const int dim = Dim_noeud(*residu, tab_noeud.Taille());
  const int nbne = tab_noeud.Taille();
  const int nddl = residu->Taille();
  Vecteur& rs = *residu_stab;
  Mat_pleine& ks = *raid_stab;
  Fonction_nD* fw = s.Pt_fct_ponder_Ft();

  if (!Contient_Normale_au_noeud(s.Type_stabMembrane()))
  {
    // unit normal and its derivatives at the current point
    const BaseB& g = *ex.giB_tdt;
    Vec3Stab g1{}, g2{};
    for (int l = 0; l < 3; ++l)
    {
      g1[l] = (l < g(1).Dimension()) ? g(1)(l + 1) : 0.;
      g2[l] = (l < g(2).Dimension()) ? g(2)(l + 1) : 0.;
    }
    // The cross product of the two surface base vectors gives the normal, and its length nN is
    // kept for the derivatives. The two vectors must not be parallel, or the division below has a
    // zero divisor.
    const Vec3Stab Np = VectStab(g1, g2);
    const double nN = std::sqrt(ScalStab(Np, Np));
    const Vec3Stab N{Np[0] / nN, Np[1] / nN, Np[2] / nN};
    std::vector<Vec3Stab>& dN = D_normale(nddl);
    for (int c = 1; c <= nddl; ++c)
    {
      const BaseB& dg = (*ex.d_giB_tdt)(c);
      Vec3Stab dg1{}, dg2{};
      for (int l = 0; l < 3; ++l)
      {
        dg1[l] = (l < dg(1).Dimension()) ? dg(1)(l + 1) : 0.;
        dg2[l] = (l < dg(2).Dimension()) ? dg(2)(l + 1) : 0.;
      }
      const Vec3Stab a = VectStab(dg1, g2), b = VectStab(g1, dg2);
      const Vec3Stab dNp{a[0] + b[0], a[1] + b[1], a[2] + b[2]};
      // Differentiating a unit vector removes the part of the change that lies along it. With Np =
      // (0,0,2) and dNp = (0.4,0,0.6), N is (0,0,1), p is 0.6 and the derivative is (0.2,0,0).
      const double p = ScalStab(N, dNp);
      for (int l = 0; l < 3; ++l) dN[c - 1][l] = (dNp[l] - N[l] * p) / nN;
    }
    // The sums start afresh at the first point, or at the single call with iteg = 0. A call with
    // -1 must not reset them, since it closes what the points have added. Energies restart from
    // their value at t, so repeated iterations do not pile up.
    if (iteg == 0 || iteg == 1)
    {
      rs.Zero();
      ks.Initialise(0.);
      maxi_F_t = 0.;
      for (int i = 1; i <= s.Taille(); ++i)
      {
        s.FF_StabMembBiel(i) = 0.;
        s.EE_StabMembBiel(i) = s.EE_StabMembBiel_t(i);
      }
    }
    // Calls without a point use the last slot, nbint, which is also where the single-call form
    // gathers its sums.
    const int k0 = iteg >= 1 ? iteg : nbint;
    KV_VERIF(k0 <= s.Taille(), "\n erreur** ElemMeca::Cal_implicit_StabMembBiel(.."
                                   << " le stockage est mal dimensionne: taille = " << s.Taille()
                                   << " alors qu'il devrait etre : nbi = " << nbint);
    if (iteg >= 0)
    {
      // With iteg = 0 neither the shape functions nor the jacobian enter the result; index 1
      // merely gives the reference something valid to bind to.
      const Vecteur& phi = ElementGeometrique().TaPhi()(iteg >= 1 ? iteg : 1);
      const double J = iteg >= 1 ? *ex.jacobien_tdt : 0.;
      int j = 0;
      for (int k = 1; k <= nbne; ++k)
      {
        if (selection != nullptr && (*selection)(k) == 0.) continue;
        ++j;
        Vec3Stab dX;
        Delta_X(*tab_noeud(k), dim, true, dX);
        const double sc = ScalStab(N, dX);
        const double w = fw ? Valeur_fct_stab(fw, k0, 1) : 1.;
        const double Ft = s.FF_StabMembBiel_t(k0);
        // A restoring part opposes the normal displacement and the weighted force at t is carried
        // over. With alpha = 100, sc = 0.01, w = 1 and Ft = 2, I = -1 + 2 = 1, and delta keeps the
        // new part alone, -1.
        const double I = -alpha * sc + w * Ft;
        // Keeps the largest force at t met so far, which Limitation_stab later uses for its
        // displacement bound.
        maxi_F_t = std::max(std::fabs(maxi_F_t), std::fabs(Ft));
        const double delta = I - w * Ft;
        s.EE_StabMembBiel(k0) += 0.5 * delta * sc;
        if (niveau > 5)
          std::cout << "\n ElemMeca::Cal_implicit_StabMembBiel(.." << "\n noeud (" << k << "), alpha= " << alpha
                    << " intensite= " << I << " delta_intensite= " << delta << " normal_fois_delta_X= " << sc;
        // factor of the point (closing call: the element volume)
        const double fac = iteg == 0 ? poid_volume : J * phi(k) * poid_volume;
        if (iteg == 0)
        {
          s.FF_StabMembBiel(k0) += I;
          s.EE_StabMembBiel(k0) += 0.5 * I * sc * poid_volume;
        }
        else
        {
          s.FF_StabMembBiel(iteg) += phi(k) * I;
          s.EE_StabMembBiel(iteg) += 0.5 * I * sc * J * phi(k) * poid_volume;
        }
        for (int l = 1; l <= dim; ++l)
        {
          const int r = (k - 1) * dim + l;
          rs(r) += N[l - 1] * I * fac;
          for (int c = 1; c <= nddl; ++c)
          {
            const Vec3Stab& dNc = dN[c - 1];
            // The stiffness takes the opposite sign to the derivative of the residual. The normal
            // varies in two places, inside the product with dX and as the direction of the force,
            // hence the two terms.
            double v = (alpha * N[l - 1] * ScalStab(dNc, dX) + alpha * sc * dNc[l - 1]) * fac;
            // At a point the jacobian also changes with each degree of freedom. The single call
            // has no such term, because its factor is the element volume, held constant here.
            if (iteg >= 1) v -= I * (*ex.d_jacobien_tdt)(c) * N[l - 1] * phi(k) * poid_volume;
            ks(r, c) += v;
          }
          // The displacement dX of node k depends on that node's position alone, so this term
          // fills only the node's own diagonal block.
          for (int m = 1; m <= dim; ++m) ks(r, (k - 1) * dim + m) += alpha * N[l - 1] * N[m - 1] * fac;
        }
      }
      // In the single-call form each retained node was given the full element volume, so the sums
      // are divided by the number of nodes taken. With j = 3 and a summed force of 6, every point
      // slot receives 2. A selection that keeps no node leaves j = 0 and skips the division.
      if (iteg == 0 && j > 0)
      {
        const double Fn = s.FF_StabMembBiel(nbint) / j, En = s.EE_StabMembBiel(nbint) / j;
        for (int i = 1; i <= s.Taille(); ++i)
        {
          s.FF_StabMembBiel(i) = Fn;
          s.EE_StabMembBiel(i) = En;
        }
        ks *= 1. / j;
        rs *= 1. / j;
      }
    }
    if (iteg <= 0)
    {
      // The limitation comes first because Ajoute_stab copies the work arrays into the element as
      // they stand; scaling them afterwards would have no effect on the element.
      if (s.Gestion_maxi_mini()) Limitation_stab(alpha, selection, N.data(), niveau, true);
      Ajoute_stab(niveau, true, "\n fin ElemMeca::Cal_implicit_StabMembBiel(..");
    }
    return;
  }

  // nodal-normal kinds: everything at the closing call
  if (iteg >= 1) return;
  rs.Zero();
  ks.Initialise(0.);
  maxi_F_t = 0.;
  // For these kinds the storage holds one slot per node, not one per integration point as in the
  // branch above.
  KV_VERIF(s.Taille() == nbne, "\n erreur** ElemMeca::Cal_implicit_StabMembBiel(.."
                                   << " le stockage est mal dimensionne: taille = " << s.Taille()
                                   << " alors qu'il devrait etre : nbe = " << nbne);
  Stab_noeuds(alpha, nbint, selection, niveau, true);
  if (s.Gestion_maxi_mini()) Limitation_stab(alpha, selection, nullptr, niveau, true);
  Ajoute_stab(niveau, true, "\n fin debug ElemMeca::Cal_implicit_StabMembBiel(..");
}

// Applies one force per node along the normal stored at that node, without shape function or
// jacobian, and keeps force and energy in the node's slot. The normal is the one at t and does not
// vary with the unknowns, so the tangent reduces to alpha n n on the node's own block. The caller
// clears the work arrays and maxi_F_t beforehand.
void ElemMeca::Stab_noeuds(double alpha, int nbint, const Tableau<double>* selection, int niveau, bool implicite)
{
  StabMembBiel& s = *pt_StabMembBiel;
  const int dim = Dim_noeud(*residu, tab_noeud.Taille());
  Vecteur& rs = *residu_stab;
  Mat_pleine& ks = *raid_stab;
  Fonction_nD* fw = s.Pt_fct_ponder_Ft();
  for (int k = 1; k <= tab_noeud.Taille(); ++k)
  {
    // Done before the selection test, so a node left out ends with no force and its energy at t,
    // not with values from an earlier iteration.
    s.FF_StabMembBiel(k) = 0.;
    s.EE_StabMembBiel(k) = s.EE_StabMembBiel_t(k);
    if (selection != nullptr && (*selection)(k) == 0.) continue;
    const Coordonnee* nn = Coordonnee_noeud(*tab_noeud(k), NN_SURF_t);
    KV_VERIF(nn != nullptr, "\n *** erreur, le noeud " << tab_noeud(k)->Num_noeud()
                                                       << " n'a pas de normale NN_SURF_t pour la stabilisation "
                                                       << "transversale de l'element " << num_elt << "\n");
    const Vec3Stab n{Comp(*nn, 1), Comp(*nn, 2), Comp(*nn, 3)};
    Vec3Stab dX;
    Delta_X(*tab_noeud(k), dim, implicite, dX);
    const double sc = ScalStab(n, dX);
    // A node is not an integration point, so the weight is evaluated at the last point of the
    // element.
    const double w = fw ? Valeur_fct_stab(fw, nbint, implicite ? 1 : 2) : 1.;
    const double Ft = s.FF_StabMembBiel_t(k);
    const double I = -alpha * sc + w * Ft;
    maxi_F_t = std::max(std::fabs(maxi_F_t), std::fabs(Ft));
    const double delta = I - w * Ft;
    // As delta is -alpha sc, the gain is -alpha sc² / 2: with alpha = 100 and sc = 0.01 it is
    // -0.005.
    s.EE_StabMembBiel(k) += 0.5 * delta * sc;
    if (niveau > 5)
      std::cout << (implicite ? "\n ElemMeca::Cal_implicit_StabMembBiel(.." : "\n ElemMeca::Cal_explicit_StabMembBiel(..")
                << "\n alpha= " << alpha << " intensite= " << I << " delta_intensite= " << delta
                << " normal_fois_delta_X= " << sc;
    for (int l = 1; l <= dim; ++l)
    {
      const int r = (k - 1) * dim + l;
      rs(r) += n[l - 1] * I;
      if (implicite)
        for (int m = 1; m <= dim; ++m) ks(r, (k - 1) * dim + m) += alpha * n[l - 1] * n[m - 1];
    }
  }
}

// Last step of a closing call. It must run once per evaluation, since it adds to the element's
// residual and, for an implicit pass, its stiffness.
void ElemMeca::Ajoute_stab(int niveau, bool implicite, const char* fin)
{
  *residu += *residu_stab;
  if (implicite) *raideur += *raid_stab;
  if (niveau > 9)
  {
    std::cout << "\n residu de stabilisation: ";
    residu_stab->Affiche();
    if (implicite)
    {
      std::cout << "\n raideur de stabilisation: ";
      raid_stab->Affiche();
    }
    std::cout << fin;
  }
}

bool ElemMeca::Reference_stab_explicite(const ParaAlgoControle& pa)
{
  // The flag stops recursion: if the implicit evaluation started below leads back here, the inner
  // call returns false at once. Elements without stabilisation, without its explicit activation or
  // not of surface geometry return false as well.
  if (pt_StabMembBiel == nullptr || !pt_StabMembBiel->Activite_en_explicite() || reference_stab_en_cours ||
      Type_geom_generique(id_geom) != SURFACE)
    return false;
  // the implicit evaluation sets the reference at its closing call (the intensity is
  // recomputed at a first iteration); its residual, tangent and states are those the
  // explicit evaluation then computes again
  reference_stab_en_cours = true;
  Calcul_implicit(pa);
  reference_stab_en_cours = false;
  return true;
}

// Explicit counterpart of the implicit form: the same intensity and storage, but no tangent, and
// displacements counted from the position at t. Point calls add and return; a call with iteg below
// 1 closes the evaluation. The reference stiffness must already have been set, because this pass
// only reads it.
void ElemMeca::Cal_explicit_StabMembBiel(int iteg, const Met_abstraite::Expli_t_tdt& ex, const int& nbint,
                                         const double& poid_volume, Tableau<double>* selection)
{
  if (pt_StabMembBiel == nullptr) return;
  StabMembBiel& s = *pt_StabMembBiel;
  if (!s.Activite_en_explicite()) return;
  const int niveau = s.Affichage_stabilisation() > 0 ? s.Affichage_stabilisation() : ParaGlob::NiveauImpression();
  const int genre = s.Type_stabMembrane();
  KV_VERIF(genre >= 1 && genre <= 8, "\n *** erreur le type de stabilisation de membrane et/ou biel n'est pas definie "
                                         << " on ne peut pas continuer " << "\n");
  if (residu_stab == nullptr || raid_stab == nullptr) Prepare_stockage_stab();
  // Evaluated ahead of the returns below; with a function, each call also stores its alpha in
  // Valgamma.
  const double alpha = Alpha_stab(iteg, nbint, false);
  if (Type_geom_generique(id_geom) != SURFACE) return;
  const int dim = Dim_noeud(*residu, tab_noeud.Taille());
  const int nbne = tab_noeud.Taille();
  Vecteur& rs = *residu_stab;
  Fonction_nD* fw = s.Pt_fct_ponder_Ft();

  if (!Contient_Normale_au_noeud(s.Type_stabMembrane()))
  {
    // the geometry at t+dt, or at t for an evaluation at t
    const BaseB* gb = ex.giB_tdt ? ex.giB_tdt : ex.giB_t;
    const BaseB& g = *gb;
    Vec3Stab g1{}, g2{};
    for (int l = 0; l < 3; ++l)
    {
      g1[l] = (l < g(1).Dimension()) ? g(1)(l + 1) : 0.;
      g2[l] = (l < g(2).Dimension()) ? g(2)(l + 1) : 0.;
    }
    const Vec3Stab Np = VectStab(g1, g2);
    const double nN = std::sqrt(ScalStab(Np, Np));
    const Vec3Stab N{Np[0] / nN, Np[1] / nN, Np[2] / nN};
    // Only point 1 starts new sums here; the evaluation made in a single step clears the arrays
    // itself in its own branch.
    if (iteg == 1)
    {
      rs.Zero();
      maxi_F_t = 0.;
      for (int i = 1; i <= s.Taille(); ++i)
      {
        s.FF_StabMembBiel(i) = 0.;
        s.EE_StabMembBiel(i) = s.EE_StabMembBiel_t(i);
      }
    }
    if (iteg >= 1)
    {
      KV_VERIF(iteg <= s.Taille(), "\n erreur** ElemMeca::Cal_explicit_StabMembBiel(.."
                                       << " le stockage est mal dimensionne: taille = " << s.Taille()
                                       << " alors qu'il devrait etre : nbi = " << nbint);
      const Vecteur& phi = ElementGeometrique().TaPhi()(iteg);
      const double J = ex.jacobien_tdt ? *ex.jacobien_tdt : *ex.jacobien_t;
      for (int k = 1; k <= nbne; ++k)
      {
        if (selection != nullptr && (*selection)(k) == 0.) continue;
        Vec3Stab dX;
        Delta_X(*tab_noeud(k), dim, false, dX);
        const double sc = ScalStab(N, dX);
        const double w = fw ? Valeur_fct_stab(fw, iteg, 2) : 1.;
        const double Ft = s.FF_StabMembBiel_t(iteg);
        const double I = -alpha * sc + w * Ft;
        maxi_F_t = std::max(std::fabs(maxi_F_t), std::fabs(Ft));
        const double delta = I - w * Ft;
        s.EE_StabMembBiel(iteg) += 0.5 * delta * sc;
        s.FF_StabMembBiel(iteg) += phi(k) * I;
        s.EE_StabMembBiel(iteg) += 0.5 * I * sc * J * phi(k) * poid_volume;
        for (int l = 1; l <= dim; ++l) rs((k - 1) * dim + l) += N[l - 1] * I * J * phi(k) * poid_volume;
      }
      // A point call ends here, with nothing yet added to the element; limitation and addition
      // wait for the closing call.
      return;
    }
    // When Aa_calculer is true, the arrays are cleared first, so anything gathered by earlier
    // point calls is dropped and replaced. When it is false, this block is skipped and the point
    // sums go on to the limitation.
    if (s.Aa_calculer())
    {
      // the evaluation of the step at once, as the implicit closing call of a first
      // iteration: the element's normal at its last point, each node for the volume over
      // the nodes taken
      rs.Zero();
      maxi_F_t = 0.;
      for (int i = 1; i <= s.Taille(); ++i)
      {
        s.FF_StabMembBiel(i) = 0.;
        s.EE_StabMembBiel(i) = s.EE_StabMembBiel_t(i);
      }
      int j = 0;
      for (int k = 1; k <= nbne; ++k)
      {
        if (selection != nullptr && (*selection)(k) == 0.) continue;
        ++j;
        Vec3Stab dX;
        Delta_X(*tab_noeud(k), dim, false, dX);
        const double sc = ScalStab(N, dX);
        const double w = fw ? Valeur_fct_stab(fw, nbint, 2) : 1.;
        const double Ft = s.FF_StabMembBiel_t(nbint);
        const double I = -alpha * sc + w * Ft;
        maxi_F_t = std::max(std::fabs(maxi_F_t), std::fabs(Ft));
        const double delta = I - w * Ft;
        s.EE_StabMembBiel(nbint) += 0.5 * delta * sc;
        s.FF_StabMembBiel(nbint) += I;
        s.EE_StabMembBiel(nbint) += 0.5 * I * sc * poid_volume;
        for (int l = 1; l <= dim; ++l) rs((k - 1) * dim + l) += N[l - 1] * I * poid_volume;
      }
      // Same averaging as in the implicit single call: each node used the whole volume, so the
      // sums are shared among the j nodes taken and spread over all the slots.
      if (j > 0)
      {
        const double Fn = s.FF_StabMembBiel(nbint) / j, En = s.EE_StabMembBiel(nbint) / j;
        for (int i = 1; i <= s.Taille(); ++i)
        {
          s.FF_StabMembBiel(i) = Fn;
          s.EE_StabMembBiel(i) = En;
        }
        rs *= 1. / j;
      }
    }
    if (s.Gestion_maxi_mini()) Limitation_stab(alpha, selection, N.data(), niveau, false);
    Ajoute_stab(niveau, false, "\n fin debug ElemMeca::Cal_explicit_StabMembBiel(..");
    return;
  }

  // As in the implicit form, the nodal kinds wait for the closing call. Only the residual is
  // cleared, because no tangent is built or added on this path.
  if (iteg >= 1) return;
  rs.Zero();
  maxi_F_t = 0.;
  KV_VERIF(s.Taille() == nbne, "\n erreur** ElemMeca::Cal_explicit_StabMembBiel(.."
                                   << " le stockage est mal dimensionne: taille = " << s.Taille()
                                   << " alors qu'il devrait etre : nbe = " << nbne);
  Stab_noeuds(alpha, nbint, selection, niveau, false);
  if (s.Gestion_maxi_mini()) Limitation_stab(alpha, selection, nullptr, niveau, false);
  Ajoute_stab(niveau, false, "\n fin debug ElemMeca::Cal_explicit_StabMembBiel(..");
}
