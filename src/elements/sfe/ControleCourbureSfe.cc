// Curvature checks of the SFE shells at the completion of a mesh.

#include "elements/sfe/ControleCourbureSfe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "Resolin/ErrResolve_system_lineaire.h"
#include "elements/sfe/SfeMembT.h"
#include "enums/EnuTypeCL.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee3.h"
#include "kinematics/Met_Sfe1.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"

namespace {

struct V3Ctrl
{
  double x = 0., y = 0., z = 0.;
};
V3Ctrl operator+(const V3Ctrl& a, const V3Ctrl& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3Ctrl operator-(const V3Ctrl& a, const V3Ctrl& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3Ctrl operator*(double s, const V3Ctrl& a) { return {s * a.x, s * a.y, s * a.z}; }
double Scal(const V3Ctrl& a, const V3Ctrl& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3Ctrl Vect(const V3Ctrl& a, const V3Ctrl& b)
{
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norme(const V3Ctrl& a) { return std::sqrt(Scal(a, a)); }
bool Egaux(const V3Ctrl& a, const V3Ctrl& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Relative bound under which an area is taken as zero.
constexpr double kAireNulle = 1.e-10;
// Cosine of the angle of two normals under which a neighbour is folded back onto the facet.
constexpr double kReplie = -0.9999;

// Cyclic vertex numbers of the sides: side i (opposite vertex i) has its ends Q, R and its
// outer node in slot i + 3.
constexpr int kSuivant[5] = {1, 2, 3, 1, 2};

// The patch of an SFE element: its 6 slots (vertices 1 to 3, then the outer node across the
// side opposite each vertex), their nodes and positions at time 0.
struct PatchCtrl
{
  const Noeud* noeud[7] = {nullptr};
  V3Ctrl P[7];
  bool voisin[4] = {false, false, false, false};

  explicit PatchCtrl(const SfeMembT& e)
  {
    const Tableau<Noeud*>& tn = e.Tab_noeud_const();
    const int nbne = e.Nombres()->nbne;
    for (int k = 1; k <= 6; ++k)
    {
      noeud[k] = tn(k <= 3 ? k : nbne + k - 3);
      const Coordonnee& c = noeud[k]->Coord0();
      P[k] = {c(1), c(2), c(3)};
    }
    for (int i = 1; i <= 3; ++i) voisin[i] = !Egaux(P[i], P[i + 3]);
  }
  int Num(int k) const { return noeud[k]->Num_noeud(); }
};

// Facet of 3 points: natural base, dual base, unit normal, area (a zero area gives a zero normal).
struct FacetteCtrl
{
  V3Ctrl a1, a2, h1, h2, N;
  double aire = 0.;

  FacetteCtrl(const V3Ctrl& A1, const V3Ctrl& A2, const V3Ctrl& A3) : a1(A2 - A1), a2(A3 - A1)
  {
    const V3Ctrl n = Vect(a1, a2);
    const double nn = Norme(n);
    aire = 0.5 * nn;
    if (nn > 0.) N = (1. / nn) * n;
    const double g11 = Scal(a1, a1), g12 = Scal(a1, a2), g22 = Scal(a2, a2);
    const double det = g11 * g22 - g12 * g12;
    if (det > 0.)
    {
      h1 = (g22 / det) * a1 - (g12 / det) * a2;
      h2 = (g11 / det) * a2 - (g12 / det) * a1;
    }
  }
};

// Curvature of the element's scheme on the patch of positions P, in the orthonormal frame
// (e1, e2) of the plane of the unperturbed facet: (K11, K22, K12), symmetric part.
struct EvaluateurCtrl
{
  SfeMembT& e;
  Met_Sfe1& met;
  Tableau<Coordonnee3> tab;
  BaseB aiB;
  BaseH aiH;

  explicit EvaluateurCtrl(SfeMembT& el) : e(el), met(el.DoCo().met_sfe), tab(6), aiB(3, 2), aiH(3, 2) {}

  // Throws ErrResolve_system_lineaire when the scheme cannot solve the patch.
  void Courbure(const V3Ctrl* P, const V3Ctrl& e1, const V3Ctrl& e2, double K[3])
  {
    const FacetteCtrl f(P[1], P[2], P[3]);
    for (int k = 1; k <= 6; ++k) tab(k) = Coordonnee3(P[k].x, P[k].y, P[k].z);
    const V3Ctrl* b[2] = {&f.a1, &f.a2};
    const V3Ctrl* h[2] = {&f.h1, &f.h2};
    for (int a = 0; a < 2; ++a)
    {
      CoordonneeB& vb = aiB.CoordoB(a + 1);
      vb(1) = b[a]->x, vb(2) = b[a]->y, vb(3) = b[a]->z;
      CoordonneeH& vh = aiH.CoordoH(a + 1);
      vh(1) = h[a]->x, vh(2) = h[a]->y, vh(3) = h[a]->z;
    }
    const Tenseur_ns2BB c = met.Courbure_patch(tab, aiB, aiH, e.TabTypeCL(), e.Vplan());
    // K = b_ab a^a (x) a^b, read in (e1, e2)
    const double p[2][2] = {{Scal(f.h1, e1), Scal(f.h1, e2)}, {Scal(f.h2, e1), Scal(f.h2, e2)}};
    double M[2][2] = {{0., 0.}, {0., 0.}};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        for (int a = 0; a < 2; ++a)
          for (int g = 0; g < 2; ++g) M[i][j] += p[a][i] * c(a + 1, g + 1) * p[g][j];
    K[0] = M[0][0];
    K[1] = M[1][1];
    K[2] = 0.5 * (M[0][1] + M[1][0]);
  }
};

// Sides of the patch that give no curvature; empty when none.
std::string Raison_patch(const PatchCtrl& p)
{
  std::ostringstream r;
  const FacetteCtrl f(p.P[1], p.P[2], p.P[3]);
  const double l2 = std::max(std::max(Scal(f.a1, f.a1), Scal(f.a2, f.a2)), Scal(f.a2 - f.a1, f.a2 - f.a1));
  if (!(2. * f.aire > kAireNulle * l2))
  {
    r << "la facette (noeuds " << p.Num(1) << " " << p.Num(2) << " " << p.Num(3) << ") est de surface nulle";
    return r.str();
  }
  for (int i = 1; i <= 3; ++i)
  {
    if (!p.voisin[i]) continue;
    const int q = kSuivant[i], rr = kSuivant[i + 1];
    const V3Ctrl E = p.P[q] - p.P[rr], F = p.P[i + 3] - p.P[rr];
    const V3Ctrl m = Vect(E, F);
    const double nm = Norme(m);
    const char* defaut = nullptr;
    if (!(nm > kAireNulle * std::max(Scal(E, E), Scal(F, F))))
      defaut = " est de surface nulle";
    else if (Scal((1. / nm) * m, f.N) <= kReplie)
      defaut = " est replie sur la facette";
    if (defaut != nullptr)
    {
      r << "le triangle voisin de l'arete (noeuds " << p.Num(q) << " " << p.Num(rr) << ") par le noeud "
        << p.Num(i + 3) << defaut;
      return r.str();
    }
  }
  return r.str();
}

// Energy norm of a curvature (K11, K22, K12) and its scalar product.
double Carre(const double a[3]) { return a[0] * a[0] + a[1] * a[1] + 2. * a[2] * a[2]; }
double Produit(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + 2. * a[2] * b[2]; }

// What the patch test keeps of an element with a complete patch.
struct ElementCtrl
{
  double aire = 0.;
  V3Ctrl N, e1, e2;
  const Noeud* noeud[7] = {nullptr};
  double c[7][3];    // curvature per unit height along N at each slot
  double xy[7][2];   // slot positions in (e1, e2), from vertex 1
};

// Curvature of element el for the field of components h (11, 22, 12) in its frame.
void Courbure_champ(const ElementCtrl& el, const double h[3], double K[3])
{
  K[0] = K[1] = K[2] = 0.;
  for (int k = 1; k <= 6; ++k)
  {
    const double x = el.xy[k][0], y = el.xy[k][1];
    const double w = 0.5 * (h[0] * x * x + 2. * h[2] * x * y + h[1] * y * y);
    for (int q = 0; q < 3; ++q) K[q] += el.c[k][q] * w;
  }
}

}  // namespace

bool ControleCourbureSfe::Patch_degenere(SfeMembT& e, std::string& raison)
{
  raison.clear();
  if (ParaGlob::Dimension() != 3 || !e.A_donnees_communes() || e.Nombres() == nullptr) return false;
  const Tableau<Noeud*>& tn = e.Tab_noeud_const();
  if (tn.Taille() < e.Nombres()->nbne + 3) return false;
  for (int k = 1; k <= tn.Taille(); ++k)
    if (tn(k) == nullptr || !tn(k)->ExisteCoord0() || tn(k)->Coord0().Dimension() != 3) return false;
  const PatchCtrl p(e);
  raison = Raison_patch(p);
  if (!raison.empty()) return true;
  EvaluateurCtrl ev(e);
  const FacetteCtrl f(p.P[1], p.P[2], p.P[3]);
  const V3Ctrl e1 = (1. / Norme(f.a1)) * f.a1;
  double K[3];
  try
  {
    ev.Courbure(p.P, e1, Vect(f.N, e1), K);
  }
  catch (ErrResolve_system_lineaire&)
  {
    K[0] = NAN;
  }
  if (!(std::isfinite(K[0]) && std::isfinite(K[1]) && std::isfinite(K[2])))
  {
    raison = "la courbure du patch ne peut pas etre calculee (conditions des cotes incompatibles)";
    return true;
  }
  return false;
}

ControleCourbureSfe::Bilan ControleCourbureSfe::Test_champ_quadratique(const Tableau<Element*>& elements,
                                                                      double seuil)
{
  Bilan bilan;
  if (ParaGlob::Dimension() != 3) return bilan;
  std::vector<ElementCtrl> complets;
  // by node: the complete elements whose patch holds it; a node of an incomplete patch is
  // not tested
  std::map<const Noeud*, std::vector<int> > autour;
  std::map<const Noeud*, bool> exclu;
  for (int i = 1; i <= elements.Taille(); ++i)
  {
    SfeMembT* e = dynamic_cast<SfeMembT*>(elements(i));
    if (e == nullptr) continue;
    ++bilan.nb_elements_sfe;
    std::string raison;
    bool complet = !Patch_degenere(*e, raison) && e->A_donnees_communes();
    if (!complet || e->Tab_noeud_const().Taille() < e->Nombres()->nbne + 3)
    {
      for (int k = 1; k <= e->Tab_noeud_const().Taille(); ++k) exclu[e->Tab_noeud_const()(k)] = true;
      continue;
    }
    const PatchCtrl p(*e);
    const Tableau<EnuTypeCL>& cl = e->TabTypeCL();
    for (int s = 1; s <= 3; ++s) complet = complet && p.voisin[s] && (cl.Taille() < s || cl(s) != TANGENTE_CL);
    if (!complet)
    {
      for (int k = 1; k <= 6; ++k) exclu[p.noeud[k]] = true;
      continue;
    }
    ElementCtrl el;
    const FacetteCtrl f(p.P[1], p.P[2], p.P[3]);
    el.aire = f.aire;
    el.N = f.N;
    el.e1 = (1. / Norme(f.a1)) * f.a1;
    el.e2 = Vect(f.N, el.e1);
    // heights of the order of 1e-5 of the element's size: the schemes that are not linear
    // in the heights are met in their linear part
    const double eps = 1.e-5 * std::sqrt(2. * f.aire);
    EvaluateurCtrl ev(*e);
    try
    {
      for (int k = 1; k <= 6; ++k)
      {
        el.noeud[k] = p.noeud[k];
        const V3Ctrl d = p.P[k] - p.P[1];
        el.xy[k][0] = Scal(d, el.e1);
        el.xy[k][1] = Scal(d, el.e2);
        V3Ctrl Q[7];
        double Kp[3], Km[3];
        for (int j = 1; j <= 6; ++j) Q[j] = p.P[j];
        Q[k] = p.P[k] + eps * f.N;
        ev.Courbure(Q, el.e1, el.e2, Kp);
        Q[k] = p.P[k] - eps * f.N;
        ev.Courbure(Q, el.e1, el.e2, Km);
        for (int q = 0; q < 3; ++q) el.c[k][q] = (Kp[q] - Km[q]) / (2. * eps);
      }
    }
    catch (ErrResolve_system_lineaire&)
    {
      for (int k = 1; k <= 6; ++k) exclu[p.noeud[k]] = true;
      continue;
    }
    complets.push_back(el);
    for (int k = 1; k <= 6; ++k)
    {
      std::vector<int>& v = autour[p.noeud[k]];
      if (v.empty() || v.back() != static_cast<int>(complets.size()) - 1)
        v.push_back(static_cast<int>(complets.size()) - 1);
    }
  }

  // the fields in the frame of a node: k11, k22, k12, then the two of mixed signs
  const double r = 1. / std::sqrt(2.);
  const double champs[5][3] = {{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}, {r, r, 0.}, {r, -r, 0.}};
  double somme_h[5] = {0., 0., 0., 0., 0.}, somme[5] = {0., 0., 0., 0., 0.};
  std::vector<bool> signale(complets.size(), false);
  for (const auto& a : autour)
  {
    if (exclu.count(a.first) != 0) continue;
    const std::vector<int>& liste = a.second;
    // the frame of the node: its mean normal, and the global axis least along it
    V3Ctrl Nn;
    for (int ie : liste) Nn = Nn + complets[ie].N;
    const double nn = Norme(Nn);
    if (!(nn > 0.)) continue;
    Nn = (1. / nn) * Nn;
    V3Ctrl d{1., 0., 0.};
    if (std::fabs(Nn.y) <= std::fabs(Nn.x) && std::fabs(Nn.y) <= std::fabs(Nn.z)) d = {0., 1., 0.};
    else if (std::fabs(Nn.z) <= std::fabs(Nn.x) && std::fabs(Nn.z) <= std::fabs(Nn.y)) d = {0., 0., 1.};
    double ecart_noeud = 0.;
    bool teste = true;
    double rel[5], exact[5];
    for (int ch = 0; ch < 5 && teste; ++ch)
    {
      double Eh = 0., E = 0., f = 0., kk = 0.;
      for (int ie : liste)
      {
        const ElementCtrl& el = complets[ie];
        V3Ctrl t = d - Scal(d, el.N) * el.N;
        const double nt = Norme(t);
        if (!(nt > 0.))
        {
          teste = false;
          break;
        }
        t = (1. / nt) * t;
        const double c = Scal(t, el.e1), s = Scal(t, el.e2);
        const double* H = champs[ch];
        const double h[3] = {c * c * H[0] - 2. * c * s * H[2] + s * s * H[1],
                             s * s * H[0] + 2. * c * s * H[2] + c * c * H[1],
                             c * s * H[0] + (c * c - s * s) * H[2] - c * s * H[1]};
        double K[3];
        Courbure_champ(el, h, K);
        // the node's own column of the element's curvature
        double cn[3] = {0., 0., 0.};
        for (int k = 1; k <= 6; ++k)
          if (el.noeud[k] == a.first)
            for (int q = 0; q < 3; ++q) cn[q] += el.c[k][q];
        Eh += el.aire * Carre(K);
        E += el.aire * Carre(h);
        f += el.aire * Produit(K, cn);
        kk += el.aire * Carre(cn);
      }
      if (!teste) break;
      // the node takes the height that lowers the energy most
      rel[ch] = kk > 0. ? Eh - f * f / kk : Eh;
      exact[ch] = E;
      if (E > 0.) ecart_noeud = std::max(ecart_noeud, std::fabs(rel[ch] - E) / E);
    }
    if (!teste) continue;
    ++bilan.nb_noeuds;
    for (int ch = 0; ch < 5; ++ch)
    {
      somme_h[ch] += rel[ch];
      somme[ch] += exact[ch];
    }
    if (ecart_noeud > seuil)
      for (int ie : liste) signale[ie] = true;
  }
  for (int ch = 0; ch < 5; ++ch)
    if (somme[ch] > 0.) bilan.ecart = std::max(bilan.ecart, std::fabs(somme_h[ch] - somme[ch]) / somme[ch]);
  for (bool s : signale) bilan.nb_elements += s ? 1 : 0;
  return bilan;
}

int ControleCourbureSfe::Bords_libres_courbes(const Tableau<Element*>& elements, double seuil)
{
  if (ParaGlob::Dimension() != 3) return 0;
  // the curvature of each element with a neighbour across every side, in the global frame,
  // by vertex; and the free sides of the others
  struct Courbure3D
  {
    double K[3][3];
  };
  std::map<const Noeud*, std::vector<Courbure3D> > autour;
  struct Libre
  {
    const Noeud* sommet[3];
    V3Ctrl t;  // unit in-plane normal to the side
    double l;  // its length
  };
  std::vector<Libre> libres;
  for (int i = 1; i <= elements.Taille(); ++i)
  {
    SfeMembT* e = dynamic_cast<SfeMembT*>(elements(i));
    if (e == nullptr || e->Tab_noeud_const().Taille() < e->Nombres()->nbne + 3) continue;
    std::string raison;
    if (Patch_degenere(*e, raison)) continue;
    const PatchCtrl p(*e);
    const FacetteCtrl f(p.P[1], p.P[2], p.P[3]);
    if (p.voisin[1] && p.voisin[2] && p.voisin[3])
    {
      const V3Ctrl e1 = (1. / Norme(f.a1)) * f.a1;
      const V3Ctrl e2 = Vect(f.N, e1);
      double K[3];
      try
      {
        EvaluateurCtrl ev(*e);
        ev.Courbure(p.P, e1, e2, K);
      }
      catch (ErrResolve_system_lineaire&)
      {
        continue;
      }
      const double v1[3] = {e1.x, e1.y, e1.z}, v2[3] = {e2.x, e2.y, e2.z};
      Courbure3D c;
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
          c.K[a][b] = K[0] * v1[a] * v1[b] + K[1] * v2[a] * v2[b] + K[2] * (v1[a] * v2[b] + v2[a] * v1[b]);
      for (int k = 1; k <= 3; ++k) autour[p.noeud[k]].push_back(c);
      continue;
    }
    for (int c = 1; c <= 3; ++c)
    {
      if (p.voisin[c]) continue;
      const V3Ctrl QR = p.P[kSuivant[c]] - p.P[kSuivant[c + 1]];
      Libre lb;
      lb.l = Norme(QR);
      lb.t = Vect(f.N, (1. / lb.l) * QR);
      for (int k = 0; k < 3; ++k) lb.sommet[k] = p.noeud[k + 1];
      libres.push_back(lb);
    }
  }
  // a free side counts where a complete element around one of its element's vertices turns
  // its normal, across the side, by more than seuil over the side's length
  int nb = 0;
  for (const Libre& lb : libres)
  {
    const double t[3] = {lb.t.x, lb.t.y, lb.t.z};
    double k_tt = 0.;
    for (const Noeud* n : lb.sommet)
    {
      auto it = autour.find(n);
      if (it == autour.end()) continue;
      for (const Courbure3D& c : it->second)
      {
        double k = 0.;
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b) k += t[a] * c.K[a][b] * t[b];
        k_tt = std::max(k_tt, std::fabs(k));
      }
    }
    if (k_tt * lb.l > seuil) ++nb;
  }
  return nb;
}
