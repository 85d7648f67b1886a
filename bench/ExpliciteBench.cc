// The internal-force pass of an explicit step (residuals alone, Algori::SecondMembreEnerg)
// on a cube of N x N x N 8-node hexahedra (N from KV_COTE, default 40: 64,000 elements),
// Hooke's law ISOELAS, beside a plain loop with fixed arrays computing the same forces
// (convected components, Almansi strain, sigma^ab = lambda tr(eps) g^ab + 2 mu g^ac eps_cd
// g^db, weights times the Jacobian), checked equal first (largest gap relative to the
// largest force as a counter). Counters: nanoseconds per element of each, their ratio, and
// the heap allocations of one pass once warm (must be 0).
//
// Each pass of ours is followed by one of the plain loop; the fastest of each and their ratio
// are counters too, steadier than the ratio of the sums on a shared machine.
//
// After it, the plain loop runs once more reading and writing, beside the forces, the state a
// pass keeps at each point (strain, increment, rate, stress, the metric at t+dt with its two
// bases, equivalent strains, position, energies...), packed point after point: its fastest
// time and its ratio to the plain loop's tell what that state's memory traffic costs by
// itself, laid out as densely as it can be.
//
// The whole step is timed the same way: the prediction of the positions and velocities in the
// global vectors, their transfer to the nodes, the internal forces assembled into the global
// vector, the accelerations through the lumped mass (a diagonal matrix, inverted once) and the
// corrected velocities; the plain step does the same on fixed arrays (positions gathered per
// element from the global vector), and the accelerations of both are checked equal first.
//
// With KV_CCX_US_PAR_ELEMENT set to CalculiX's microseconds per element and step on this
// cube (bench/explicite.py prints it), the whole step's fastest time is also given as a
// ratio to it (rapport_ccx), beside its ratio to the plain step.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "NombreAllocations.h"
#include "Resolin/MatDiag.h"
#include "Silence.h"
#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

using bench::Silence;

constexpr double kE = 210000., kNu = 0.3;
constexpr double kRho = 7.8e-9, kDt = 1e-7;  // density; time step of the whole step

int Cote()
{
  const char* c = std::getenv("KV_COTE");
  const int n = c != nullptr ? std::atoi(c) : 40;
  return n > 0 ? n : 40;
}

// A calculation that runs nothing of its own: only the base's passes are called.
class AlgoPasse : public Algori
{
 public:
  explicit AlgoPasse(UtilLecture& lec) : Algori(dynamique_explicite, true, sous_types, avec, lec) {}
  Algori* New_idem(const Algori*) const override { return nullptr; }
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>*) override {}
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture&) override {}

 private:
  static const std::list<EnumSousTypeCalcul> sous_types;
  static const std::list<bool> avec;
};
const std::list<EnumSousTypeCalcul> AlgoPasse::sous_types;
const std::list<bool> AlgoPasse::avec;

// The cube read by the program, its law, one assembly case and a smooth deformation at t+dt.
struct Cube
{
  std::string dossier;
  ParaGlob para{3};
  std::unique_ptr<Element> prototype{Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;
  Loi_iso_elas3D loi{kE, kNu};
  std::unique_ptr<AlgoPasse> algo;
  Nb_assemb cas{1};
  std::unique_ptr<Assemblage> ass;
  int n_ddl = 0, n_elem = 0;
  bool ok = false;

  Cube()
  {
    namespace fs = std::filesystem;
    std::string modele = (fs::temp_directory_path() / "kvbench_explicite_XXXXXX").string();
    if (mkdtemp(&modele[0]) == nullptr) return;
    dossier = modele;
    fs::current_path(dossier);
    const int n = Cote();
    {
      std::ofstream f("cube.kor");
      f << "nom_maillage cube\nnoeuds\n" << (n + 1) * (n + 1) * (n + 1) << " NOEUDS\n";
      auto num = [n](int i, int j, int k) { return 1 + i + (n + 1) * (j + (n + 1) * k); };
      for (int k = 0; k <= n; ++k)
        for (int j = 0; j <= n; ++j)
          for (int i = 0; i <= n; ++i)
            f << num(i, j, k) << " " << double(i) / n << " " << double(j) / n << " " << double(k) / n << "\n";
      f << "elements\n" << n * n * n << " ELEMENTS\n";
      int e = 0;
      for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
          for (int i = 0; i < n; ++i)
            f << ++e << " HEXAEDRE LINEAIRE " << num(i, j, k) << " " << num(i + 1, j, k) << " "
              << num(i + 1, j + 1, k) << " " << num(i, j + 1, k) << " " << num(i, j, k + 1) << " "
              << num(i + 1, j, k + 1) << " " << num(i + 1, j + 1, k + 1) << " " << num(i, j + 1, k + 1) << "\n";
      std::ofstream c("calc.info");
      c << "< cube.kor\nTYPE_DE_CALCUL\n";
      if (!f.good() || !c.good()) return;
    }
    Silence silence;
    const char* argv[] = {"KVpp", "-f", "calc", nullptr};
    lec = std::make_unique<UtilLecture>(3, argv);
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    mails = std::make_unique<LesMaillages>(lec.get(), &para, &refs);
    mails->LectureLesMaillages();
    algo = std::make_unique<AlgoPasse>(*lec);
    LesMaillages& M = *mails;
    n_elem = M.Nombre_element(1);
    for (int e = 1; e <= n_elem; ++e) M.Element_LesMaille(1, e).DefLoi(&loi);
    M.ZeroDdl(true, true);
    M.Travail_tdt();
    M.Init_Xi_t_et_tdt_de_0();
    cas = M.InitNouveauCasAssemblage(1);
    M.MiseAJourPointeurAssemblage(cas);
    n_ddl = M.NbTotalDdlActifs();
    ass = std::make_unique<Assemblage>(cas);
    for (int k = 1; k <= M.Nombre_noeud(1); ++k)
    {
      Noeud& noe = M.Noeud_LesMaille(1, k);
      const Coordonnee& x = noe.Coord0();
      Coordonnee y(x);
      y(1) += 0.01 * x(2) * x(3) + 0.002 * x(1);
      y(2) += 0.02 * x(3) - 0.003 * x(1) * x(2);
      y(3) += -0.01 * x(1) + 0.005 * x(2) * x(3);
      noe.Change_coord2(y);
    }
    // the step starts at rest at t with the velocity that brings the nodes to the positions
    // above, a uniform acceleration and the lumped mass of the cube's elements
    X_t.Change_taille(n_ddl);
    X_tdt.Change_taille(n_ddl);
    V_t.Change_taille(n_ddl);
    V_tdt.Change_taille(n_ddl);
    A_t.Change_taille(n_ddl);
    A_tdt.Change_taille(n_ddl);
    F_pas.Change_taille(n_ddl);
    M.Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
    M.Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, cas);
    for (int k = 1; k <= n_ddl; ++k)
    {
      V_t(k) = (X_tdt(k) - X_t(k)) / kDt;
      A_t(k) = 1e3 * ((k % 3) - 1);
    }
    masse = std::make_unique<MatDiag>(n_ddl);
    const double m_noeud = kRho / (8. * n * n * n);
    for (int e = 1; e <= n_elem; ++e)
    {
      const Tableau<Noeud*>& t = M.Element_LesMaille(1, e).Tab_noeud();
      for (int r = 1; r <= t.Taille(); ++r)
        for (int i = 0; i < 3; ++i)
        {
          const int p = t(r)->Pointeur_assemblage(static_cast<Enum_ddl>(X1 + i), cas.n);
          (*masse)(p, p) += m_noeud;
        }
    }
    masse->Preparation_resol();
    ok = true;
  }
  ~Cube()
  {
    std::error_code ec;
    if (!dossier.empty()) std::filesystem::remove_all(dossier, ec);
  }
  bool Passe(Vecteur& F)
  {
    F.Zero();
    return algo->SecondMembreEnerg(mails.get(), *ass, F);
  }
  // One explicit step from t: predicted positions and velocities, forces at them,
  // accelerations, corrected velocities.
  bool Pas()
  {
    const double demi_pas_carre = 0.5 * kDt * kDt, demi_pas = 0.5 * kDt;
    for (int k = 1; k <= n_ddl; ++k)
    {
      X_tdt(k) = X_t(k) + kDt * V_t(k) + demi_pas_carre * A_t(k);
      V_tdt(k) = V_t(k) + kDt * A_t(k);
    }
    mails->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, cas);
    if (!Passe(F_pas)) return false;
    masse->Simple_Resol_systID_2(F_pas, A_tdt);
    for (int k = 1; k <= n_ddl; ++k) V_tdt(k) = V_t(k) + demi_pas * (A_t(k) + A_tdt(k));
    return true;
  }

  Vecteur X_t, X_tdt, V_t, V_tdt, A_t, A_tdt, F_pas;
  std::unique_ptr<MatDiag> masse;
};

Cube& Le_cube()
{
  static Cube c;
  return c;
}

// The same forces written out plainly, element by element into F (fixed arrays only).
class Reference
{
 public:
  explicit Reference(Cube& c) : cube(c)
  {
    lambda = kE * kNu / ((1. + kNu) * (1. - 2. * kNu));
    mu = kE / (2. * (1. + kNu));
    const ElemGeomC0& geo = c.mails->Element_LesMaille(1, 1).ElementGeometrique_const();
    nbi = geo.Nbi();
    for (int p = 1; p <= nbi; ++p)
    {
      w[p - 1] = geo.Wi(p);
      for (int a = 0; a < 3; ++a)
        for (int r = 0; r < 8; ++r) dp[p - 1][a][r] = geo.TaDphi()(p)(a + 1, r + 1);
      for (int r = 0; r < 8; ++r) phi[p - 1][r] = geo.TaPhi()(p)(r + 1);
    }
    // positions of the unknowns and the coordinates, gathered once
    const int ne = c.n_elem;
    pos.resize(static_cast<std::size_t>(24 * ne));
    X.resize(static_cast<std::size_t>(24 * ne));
    x.resize(static_cast<std::size_t>(24 * ne));
    for (int e = 1; e <= ne; ++e)
    {
      const Tableau<Noeud*>& t = c.mails->Element_LesMaille(1, e).Tab_noeud();
      for (int r = 0; r < 8; ++r)
        for (int i = 0; i < 3; ++i)
        {
          const std::size_t k = static_cast<std::size_t>(24 * (e - 1) + 3 * r + i);
          pos[k] = t(r + 1)->Pointeur_assemblage(static_cast<Enum_ddl>(X1 + i), c.cas.n);
          X[k] = t(r + 1)->Coord0()(i + 1);
          x[k] = (*t(r + 1)->Coord2())(i + 1);
        }
    }
    // the state at t of every point: g_ij at 0 and t, the Jacobian at 0, the rest zero (the
    // cube starts from its shape at 0, at rest)
    etats.assign(static_cast<std::size_t>(nbi * ne), EtatPoint{});
    for (int e = 0; e < ne; ++e)
      for (int p = 0; p < nbi; ++p)
      {
        EtatPoint& q = etats[static_cast<std::size_t>(e * nbi + p)];
        const double* Xe = &X[static_cast<std::size_t>(24 * e)];
        double G[3][3] = {};
        for (int a = 0; a < 3; a++)
          for (int r = 0; r < 8; r++)
            for (int i = 0; i < 3; i++) G[a][i] += dp[p][a][r] * Xe[3 * r + i];
        static const int ia[6] = {0, 1, 2, 1, 2, 2}, ib[6] = {0, 1, 2, 0, 1, 0};
        for (int k = 0; k < 6; k++)
        {
          double S = 0.;
          for (int i = 0; i < 3; i++) S += G[ia[k]][i] * G[ib[k]][i];
          q.g0[k] = q.gt[k] = S;
        }
        q.J0 = G[0][0] * (G[1][1] * G[2][2] - G[1][2] * G[2][1]) - G[0][1] * (G[1][0] * G[2][2] - G[1][2] * G[2][0]) +
               G[0][2] * (G[1][0] * G[2][1] - G[1][1] * G[2][0]);
      }
    const std::size_t n = static_cast<std::size_t>(c.n_ddl);
    Xg.assign(n, 0.);
    Vg.assign(n, 0.);
    Ag.assign(n, 0.);
    Fg.assign(n, 0.);
    inv_masse.assign(n, 0.);
    for (int k = 1; k <= c.n_ddl; ++k) inv_masse[static_cast<std::size_t>(k - 1)] = 1. / static_cast<const MatDiag&>(*c.masse)(k, k);
  }

  // The whole step on fixed arrays, into the plain loop's own global vectors.
  void Pas()
  {
    const int n = cube.n_ddl;
    const double demi_pas_carre = 0.5 * kDt * kDt, demi_pas = 0.5 * kDt;
    const double* X_t = cube.X_t.Pointeur_vect();
    const double* V_t = cube.V_t.Pointeur_vect();
    const double* A_t = cube.A_t.Pointeur_vect();
    for (int k = 0; k < n; ++k)
    {
      Xg[k] = X_t[k] + kDt * V_t[k] + demi_pas_carre * A_t[k];
      Vg[k] = V_t[k] + kDt * A_t[k];
    }
    double* F = Fg.data();
    for (int k = 0; k < n; ++k) F[k] = 0.;
    for (int e = 0; e < cube.n_elem; ++e)
    {
      double R[24] = {}, xe[24];
      const int* pe = &pos[static_cast<std::size_t>(24 * e)];
      for (int k = 0; k < 24; ++k) xe[k] = Xg[pe[k] - 1];
      const double* Xe = &X[static_cast<std::size_t>(24 * e)];
      for (int p = 0; p < nbi; ++p) Point<false>(p, Xe, xe, R, nullptr);
      for (int k = 0; k < 24; ++k) F[pe[k] - 1] += R[k];
    }
    for (int k = 0; k < n; ++k)
    {
      Ag[k] = F[k] * inv_masse[k];
      Vg[k] = V_t[k] + demi_pas * (A_t[k] + Ag[k]);
    }
  }
  const std::vector<double>& Acceleration() const { return Ag; }
  const std::vector<double>& Vitesse() const { return Vg; }

  // The forces alone (avec_etat false), or with the state a pass keeps at each point read at t
  // and written at t+dt, packed point after point.
  template <bool avec_etat = false>
  void Calcule(Vecteur& F)
  {
    F.Zero();
    for (int e = 0; e < cube.n_elem; ++e)
    {
      double R[24] = {};
      const double* Xe = &X[static_cast<std::size_t>(24 * e)];
      const double* xe = &x[static_cast<std::size_t>(24 * e)];
      for (int p = 0; p < nbi; ++p)
        Point<avec_etat>(p, Xe, xe, R, avec_etat ? &etats[static_cast<std::size_t>(e * nbi + p)] : nullptr);
      const int* pe = &pos[static_cast<std::size_t>(24 * e)];
      for (int k = 0; k < 24; ++k) F(pe[k]) += R[k];
    }
  }

 private:
  // What a pass reads at t and writes at t+dt at a point, beside the forces: g_ij at 0 and t,
  // the Jacobian at 0, the stress, equivalent strains and energies at t; the strain, its
  // increment and rate, the stress, the metric at t+dt (Jacobian, g_ij, g^ij, both bases),
  // the copy of the rate, the equivalent strains, the position, the energies, the volume and
  // the stress and metric kept for the equivalent stresses.
  struct EtatPoint
  {
    double g0[6], gt[6], J0, sig_t[6], equi_t[4], energ_t[3];
    double eps[6], delta[6], D[6], sig[6], J, gBB[6], gHH[6], gB[9], gH[9], D_copie[6], equi[4], m[3], energ[3],
        volume, s[6], g[6];
  };

  template <bool avec_etat>
  void Point(int p, const double* Xe, const double* xe, double R[24], EtatPoint* q) const
  {
    double g[3][3] = {}, G[3][3] = {};
    for (int a = 0; a < 3; a++)
      for (int r = 0; r < 8; r++)
        for (int i = 0; i < 3; i++)
        {
          g[a][i] += dp[p][a][r] * xe[3 * r + i];
          G[a][i] += dp[p][a][r] * Xe[3 * r + i];
        }
    double gij[3][3], eps[3][3];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++)
      {
        double s = 0., S = 0.;
        for (int i = 0; i < 3; i++)
        {
          s += g[a][i] * g[b][i];
          S += G[a][i] * G[b][i];
        }
        gij[a][b] = s;
        eps[a][b] = 0.5 * (s - S);
      }
    const double J = g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) -
                     g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) + g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
    const double detg = J * J;
    double gHH[3][3];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++)
      {
        const int a1 = (b + 1) % 3, a2 = (b + 2) % 3, b1 = (a + 1) % 3, b2 = (a + 2) % 3;
        gHH[a][b] = (gij[a1][b1] * gij[a2][b2] - gij[a1][b2] * gij[a2][b1]) / detg;
      }
    double tr = 0.;
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) tr += gHH[a][b] * eps[a][b];
    double t[3][3] = {}, geg[3][3] = {};
    for (int a = 0; a < 3; a++)
      for (int d = 0; d < 3; d++)
        for (int c = 0; c < 3; c++) t[a][d] += gHH[a][c] * eps[c][d];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++)
        for (int d = 0; d < 3; d++) geg[a][b] += t[a][d] * gHH[d][b];
    double sig[3][3];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) sig[a][b] = lambda * tr * gHH[a][b] + 2. * mu * geg[a][b];
    if (avec_etat)
    {
      static const int ia[6] = {0, 1, 2, 1, 2, 2}, ib[6] = {0, 1, 2, 0, 1, 0};
      double de2 = 0., e2 = 0., w_el = 0.;
      for (int k = 0; k < 6; k++)
      {
        const int a = ia[k], b = ib[k];
        const double e_k = 0.5 * (gij[a][b] - q->g0[k]), d_k = 0.5 * (gij[a][b] - q->gt[k]);
        const double m2 = k < 3 ? 1. : 2.;
        q->eps[k] = e_k;
        q->delta[k] = d_k;
        q->D[k] = q->D_copie[k] = d_k / kDt;
        q->sig[k] = sig[a][b];
        q->gBB[k] = q->g[k] = gij[a][b];
        q->gHH[k] = gHH[a][b];
        q->s[k] = sig[a][b];
        de2 += m2 * d_k * d_k;
        e2 += m2 * e_k * e_k;
        w_el += m2 * 0.5 * (q->sig_t[k] + sig[a][b]) * d_k;
      }
      q->J = J;
      for (int a = 0; a < 3; a++)
        for (int i = 0; i < 3; i++)
        {
          double h = 0.;
          for (int b = 0; b < 3; b++) h += gHH[a][b] * g[b][i];
          q->gB[3 * a + i] = g[a][i];
          q->gH[3 * a + i] = h;
        }
      q->equi[3] = std::sqrt(de2);
      q->equi[0] = q->equi_t[0] + q->equi[3];
      q->equi[1] = std::sqrt(e2);
      q->equi[2] = std::max(q->equi_t[2], q->equi[1]);
      for (int i = 0; i < 3; i++)
      {
        double m = 0.;
        for (int r = 0; r < 8; r++) m += phi[p][r] * xe[3 * r + i];
        q->m[i] = m;
      }
      q->energ[0] = q->energ_t[0] + w_el;
      q->energ[1] = q->energ_t[1];
      q->energ[2] = q->energ_t[2];
      q->volume = J * w[p];
    }
    // delta eps_ab = 1/2 (dphi_a^r g_b^i + dphi_b^r g_a^i) for the unknown k = 3 r + i
    for (int r = 0; r < 8; r++)
      for (int i = 0; i < 3; i++)
      {
        double sde = 0.;
        for (int a = 0; a < 3; a++)
          for (int b = 0; b < 3; b++) sde += sig[a][b] * 0.5 * (dp[p][a][r] * g[b][i] + dp[p][b][r] * g[a][i]);
        R[3 * r + i] -= sde * J * w[p];
      }
  }

  Cube& cube;
  double lambda = 0., mu = 0.;
  int nbi = 0;
  double w[27] = {};
  double dp[27][3][8] = {};
  double phi[27][8] = {};
  std::vector<EtatPoint> etats;
  std::vector<int> pos;
  std::vector<double> X, x;
  std::vector<double> Xg, Vg, Ag, Fg, inv_masse;  // global vectors of the whole step
};

double Secondes_depuis(std::chrono::steady_clock::time_point t0)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The fastest of ours and the fastest of the plain one, each run right after one of ours:
// on a shared machine their ratio moves less than that of the sums.
struct Plus_rapides
{
  double nous = 1e300, simple = 1e300, avec_etat = 1e300;
  void Prend(double t_nous, double t_simple)
  {
    nous = std::min(nous, t_nous);
    simple = std::min(simple, t_simple);
  }
  void Compteurs(benchmark::State& etat, int n_elem) const
  {
    etat.counters["ns_par_element_plus_rapide"] = nous * 1e9 / n_elem;
    etat.counters["ns_par_element_boucle_simple_plus_rapide"] = simple * 1e9 / n_elem;
    etat.counters["rapport_plus_rapides"] = simple > 0. ? nous / simple : 0.;
  }
};

// CalculiX's nanoseconds per element and step from KV_CCX_US_PAR_ELEMENT, 0 when not given.
double Ns_ccx()
{
  const char* v = std::getenv("KV_CCX_US_PAR_ELEMENT");
  const double us = v != nullptr ? std::atof(v) : 0.;
  return us > 0. ? 1e3 * us : 0.;
}

bool Pret(benchmark::State& etat)
{
  if (!Le_cube().ok)
  {
    etat.SkipWithError("no temporary directory, file or mesh");
    return false;
  }
  return true;
}

// Largest gap between the pass and the plain loop (with and without the points' state),
// relative to the largest force.
double Ecart(Cube& c, Reference& ref)
{
  Vecteur F(c.n_ddl), Fref(c.n_ddl), Fetat(c.n_ddl);
  Silence silence;
  c.Passe(F);
  ref.Calcule(Fref);
  ref.Calcule<true>(Fetat);
  double ecart = 0., maxi = 0.;
  for (int k = 1; k <= c.n_ddl; ++k)
  {
    ecart = std::max({ecart, std::fabs(F(k) - Fref(k)), std::fabs(F(k) - Fetat(k))});
    maxi = std::max(maxi, std::fabs(Fref(k)));
  }
  return maxi > 0. ? ecart / maxi : 1.;
}

void BM_PasseDesEffortsInternes(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  Cube& c = Le_cube();
  Reference ref(c);
  const double ecart = Ecart(c, ref);
  if (!(ecart < 1e-10))
  {
    etat.SkipWithError("the pass and the plain loop differ");
    etat.counters["ecart_relatif"] = ecart;
    return;
  }
  Vecteur F(c.n_ddl);
  long allocations = 0;
  {
    Silence silence;
    allocations = kvtest::AllocationsAChaud([&] { c.Passe(F); });
  }
  // the plain loop, timed on as many passes after the pass's own
  Vecteur Fref(c.n_ddl);
  long passes = 0;
  double t_passe = 0.;
  Plus_rapides plus_rapides;
  for (auto _ : etat)
  {
    const auto t0 = std::chrono::steady_clock::now();
    c.Passe(F);
    const double d = Secondes_depuis(t0);
    t_passe += d;
    benchmark::DoNotOptimize(F(1));
    ++passes;
    const auto t1 = std::chrono::steady_clock::now();
    ref.Calcule(Fref);
    plus_rapides.Prend(d, Secondes_depuis(t1));
    benchmark::DoNotOptimize(Fref(1));
    const auto t2 = std::chrono::steady_clock::now();
    ref.Calcule<true>(Fref);
    plus_rapides.avec_etat = std::min(plus_rapides.avec_etat, Secondes_depuis(t2));
    benchmark::DoNotOptimize(Fref(1));
  }
  const auto t0 = std::chrono::steady_clock::now();
  for (long i = 0; i < passes; ++i)
  {
    ref.Calcule(Fref);
    benchmark::DoNotOptimize(Fref(1));
  }
  const double t_ref = Secondes_depuis(t0);
  const double par_elem = 1e9 / (static_cast<double>(passes) * c.n_elem);
  etat.counters["ns_par_element"] = t_passe * par_elem;
  etat.counters["ns_par_element_boucle_simple"] = t_ref * par_elem;
  etat.counters["rapport"] = t_ref > 0. ? t_passe / t_ref : 0.;
  plus_rapides.Compteurs(etat, c.n_elem);
  // the plain loop that also keeps the points' state: what the memory traffic of that state
  // costs on this machine with nothing else in the way
  etat.counters["ns_par_element_boucle_avec_etat_plus_rapide"] = plus_rapides.avec_etat * 1e9 / c.n_elem;
  etat.counters["rapport_boucle_avec_etat_plus_rapides"] =
      plus_rapides.simple > 0. ? plus_rapides.avec_etat / plus_rapides.simple : 0.;
  etat.counters["ecart_relatif"] = ecart;
  etat.counters["allocations_par_passe"] = static_cast<double>(allocations);
  etat.counters["elements"] = c.n_elem;
}
BENCHMARK(BM_PasseDesEffortsInternes)->Unit(benchmark::kMillisecond)->Iterations(15);

// Largest gap between the accelerations (and the velocities) of the two whole steps, relative
// to the largest of the plain step's.
double Ecart_pas(Cube& c, Reference& ref)
{
  {
    Silence silence;
    if (!c.Pas()) return 1.;
  }
  ref.Pas();
  double ecart = 0., maxi = 0., ecart_v = 0., maxi_v = 0.;
  for (int k = 1; k <= c.n_ddl; ++k)
  {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    ecart = std::max(ecart, std::fabs(c.A_tdt(k) - ref.Acceleration()[i]));
    maxi = std::max(maxi, std::fabs(ref.Acceleration()[i]));
    ecart_v = std::max(ecart_v, std::fabs(c.V_tdt(k) - ref.Vitesse()[i]));
    maxi_v = std::max(maxi_v, std::fabs(ref.Vitesse()[i]));
  }
  if (!(maxi > 0.) || !(maxi_v > 0.)) return 1.;
  return std::max(ecart / maxi, ecart_v / maxi_v);
}

void BM_PasExpliciteEntier(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  Cube& c = Le_cube();
  Reference ref(c);
  const double ecart = Ecart_pas(c, ref);
  if (!(ecart < 1e-10))
  {
    etat.SkipWithError("the two steps differ");
    etat.counters["ecart_relatif"] = ecart;
    return;
  }
  long allocations = 0;
  {
    Silence silence;
    allocations = kvtest::AllocationsAChaud([&] { c.Pas(); });
  }
  long pas = 0;
  double t_pas = 0.;
  Plus_rapides plus_rapides;
  for (auto _ : etat)
  {
    const auto t0 = std::chrono::steady_clock::now();
    c.Pas();
    const double d = Secondes_depuis(t0);
    t_pas += d;
    benchmark::DoNotOptimize(c.A_tdt(1));
    ++pas;
    const auto t1 = std::chrono::steady_clock::now();
    ref.Pas();
    plus_rapides.Prend(d, Secondes_depuis(t1));
    benchmark::DoNotOptimize(ref.Acceleration()[0]);
  }
  const auto t0 = std::chrono::steady_clock::now();
  for (long i = 0; i < pas; ++i)
  {
    ref.Pas();
    benchmark::DoNotOptimize(ref.Acceleration()[0]);
  }
  const double t_ref = Secondes_depuis(t0);
  const double par_elem = 1e9 / (static_cast<double>(pas) * c.n_elem);
  etat.counters["ns_par_element"] = t_pas * par_elem;
  etat.counters["ns_par_element_boucle_simple"] = t_ref * par_elem;
  etat.counters["rapport"] = t_ref > 0. ? t_pas / t_ref : 0.;
  etat.counters["ecart_relatif"] = ecart;
  etat.counters["allocations_par_pas"] = static_cast<double>(allocations);
  etat.counters["elements"] = c.n_elem;
  plus_rapides.Compteurs(etat, c.n_elem);
  if (Ns_ccx() > 0.)
    etat.counters["rapport_ccx"] = etat.counters["ns_par_element_plus_rapide"] / Ns_ccx();
}
BENCHMARK(BM_PasExpliciteEntier)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
