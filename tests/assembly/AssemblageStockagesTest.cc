// Element stiffnesses of a column of linear hexahedra (unit cubes of a Hooke law) assembled
// into every storage: the same entries as a dense assembly, a band width that follows the
// numbering, and one solution of the elastic problem (base held, load on top) whatever the
// storage and the solution method.

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "Resolin/MatBand.h"
#include "Resolin/MatDiag.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "assembly/Assemblage.h"
#include "enums/Enum_matrice.h"
#include "enums/Enum_preconditionnement.h"
#include "enums/Enum_type_resolution_matri.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"

namespace {

const Enum_ddl xi[3] = {X1, X2, X3};
constexpr int nx = 2, ny = 2, nz = 5;  // cubes along x, y, z (z up)

constexpr int nb_noeuds = (nx + 1) * (ny + 1) * (nz + 1);

// The .kor of the column; its nodes are numbered in a scattered order (a wide band).
std::string Colonne()
{
  auto no = [](int i, int j, int k) { return 1 + (25 * (k + (nz + 1) * (j + (ny + 1) * i))) % nb_noeuds; };
  std::ostringstream s;
  std::vector<std::string> lignes(nb_noeuds + 1);
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j)
      for (int k = 0; k <= nz; ++k)
        lignes[no(i, j, k)] = std::to_string(no(i, j, k)) + " " + std::to_string(i) + " " + std::to_string(j) +
                              " " + std::to_string(k) + "\n";
  s << "nom_maillage colonne\nnoeuds\n" << nb_noeuds << " NOEUDS\n";
  for (int n = 1; n <= nb_noeuds; ++n) s << lignes[n];
  s << "elements\n" << nx * ny * nz << " ELEMENTS\n";
  int e = 0;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j)
      for (int k = 0; k < nz; ++k)
        s << ++e << " HEXAEDRE LINEAIRE " << no(i, j, k) << " " << no(i + 1, j, k) << " " << no(i + 1, j + 1, k)
          << " " << no(i, j + 1, k) << " " << no(i, j, k + 1) << " " << no(i + 1, j, k + 1) << " "
          << no(i + 1, j + 1, k + 1) << " " << no(i, j + 1, k + 1) << "\n";
  return s.str();
}

class AssemblageStockages : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("colonne.kor", Colonne());
    c.Lit("< colonne.kor\nTYPE_DE_CALCUL\n");
    // the base is held: its unknowns are out of service, so the case has only free ones
    for (int n = 1; n <= c.mails->Nombre_noeud(1); ++n)
    {
      Noeud& noe = c.mails->Noeud_LesMaille(1, n);
      if (noe.Coord0()(3) == 0.)
        for (Enum_ddl d : xi) noe.Met_hors_service(d);
    }
    cas = c.mails->InitNouveauCasAssemblage(1);
    Numerote();
    // the stiffness of the unit cube, and its element nodes by their reference positions
    hexatest::Element1 e(hexatest::Genres()[0], hexatest::Cube);
    ASSERT_TRUE(e.el);
    ke = *e.el->Calcul_implicit(e.pa).raid;
    X0 = e.X0;
  }
  void Numerote()
  {
    c.mails->MiseAJourPointeurAssemblage(cas);
    n_ddl = c.mails->NbTotalDdlActifs();
  }
  int Nb_elements() { return c.mails->Nombre_element(1); }
  Element& El(int e) { return c.mails->Element_LesMaille(1, e); }

  // Stiffness of element e in the order of its own nodes (its nodes matched by position).
  Mat_pleine Raideur(int e)
  {
    const Tableau<Noeud*>& t = El(e).Tab_noeud();
    Coordonnee coin = t(1)->Coord0();
    for (int r = 2; r <= t.Taille(); ++r)
      for (int a = 1; a <= 3; ++a) coin(a) = std::min(coin(a), t(r)->Coord0()(a));
    std::vector<int> q(static_cast<std::size_t>(t.Taille()) + 1, 0);
    for (int r = 1; r <= t.Taille(); ++r)
      for (int s = 1; s <= X0.Taille(); ++s)
        if ((t(r)->Coord0() - coin - X0(s)).Norme() < 1e-12) q[r] = s;
    Mat_pleine k(24, 24);
    for (int r = 1; r <= 8; ++r)
      for (int s = 1; s <= 8; ++s)
        for (int a = 1; a <= 3; ++a)
          for (int b = 1; b <= 3; ++b) k(3 * (r - 1) + a, 3 * (s - 1) + b) = ke(3 * (q[r] - 1) + a, 3 * (q[s] - 1) + b);
    return k;
  }
  // Lumped form: the row sums on the diagonal.
  static Mat_pleine Diagonalisee(const Mat_pleine& k)
  {
    Mat_pleine d(k.Nb_ligne(), k.Nb_colonne(), 0.);
    for (int i = 1; i <= k.Nb_ligne(); ++i)
      for (int j = 1; j <= k.Nb_colonne(); ++j) d(i, i) += std::fabs(k(i, j));
    return d;
  }
  // Assembles every element (lumped or not) with the given form.
  void Assemble(Mat_abstraite& K, Assemblage_matrice forme, bool lumped = false)
  {
    Assemblage assemb(cas);
    for (int e = 1; e <= Nb_elements(); ++e)
    {
      const Mat_pleine k = lumped ? Diagonalisee(Raideur(e)) : Raideur(e);
      (assemb.*forme)(K, k, El(e).TableauDdl(), El(e).Tab_noeud());
    }
  }
  // Reference: the dense sum k(l, m) into (P, Q), written here without the assembler.
  Mat_pleine Dense_reference(bool lumped = false)
  {
    Mat_pleine K(n_ddl, n_ddl, 0.);
    for (int e = 1; e <= Nb_elements(); ++e)
    {
      const Mat_pleine k = lumped ? Diagonalisee(Raideur(e)) : Raideur(e);
      const std::vector<int> p = Positions(e);
      for (std::size_t l = 0; l < p.size(); ++l)
        for (std::size_t m = 0; m < p.size(); ++m)
          if (p[l] > 0 && p[m] > 0) K(p[l], p[m]) += k(static_cast<int>(l) + 1, static_cast<int>(m) + 1);
    }
    return K;
  }
  // Global positions of the local unknowns of element e (0: held).
  std::vector<int> Positions(int e)
  {
    const Tableau<Noeud*>& t = El(e).Tab_noeud();
    std::vector<int> p;
    for (int r = 1; r <= t.Taille(); ++r)
      for (Enum_ddl d : xi) p.push_back(t(r)->En_service(d) ? t(r)->Pointeur_assemblage(d, cas.n) : 0);
    return p;
  }
  // Band width the numbering needs: largest |P - Q| + 1 over the couplings of one element.
  int Largeur_necessaire()
  {
    int lb = 0;
    for (int e = 1; e <= Nb_elements(); ++e)
    {
      const std::vector<int> p = Positions(e);
      for (int a : p)
        for (int b : p)
          if (a > 0 && b > 0) lb = std::max(lb, std::abs(a - b) + 1);
    }
    return lb;
  }
  // Connectivity lists of the sparse pattern: the positions of each element.
  Tableau<Tableau<int> > Connectivites()
  {
    Tableau<Tableau<int> > tab(Nb_elements());
    for (int e = 1; e <= Nb_elements(); ++e)
    {
      std::vector<int> p = Positions(e);
      p.erase(std::remove(p.begin(), p.end(), 0), p.end());
      tab(e).Change_taille(static_cast<int>(p.size()));
      for (std::size_t l = 0; l < p.size(); ++l) tab(e)(static_cast<int>(l) + 1) = p[l];
    }
    return tab;
  }
  // Load on top: the same force on every node of the top face.
  Vecteur Charge()
  {
    Vecteur f(n_ddl, 0.);
    const double F[3] = {0.5, -0.3, -1.};
    for (int n = 1; n <= c.mails->Nombre_noeud(1); ++n)
    {
      const Noeud& noe = c.mails->Noeud_LesMaille(1, n);
      if (noe.Coord0()(3) == nz)
        for (int a = 0; a < 3; ++a) f(noe.Pointeur_assemblage(xi[a], cas.n)) += F[a];
    }
    return f;
  }
  // Largest gap between the entries of K and those of the dense reference R.
  static double Ecart(const Mat_abstraite& K, const Mat_pleine& R)
  {
    double e = 0.;
    for (int i = 1; i <= R.Nb_ligne(); ++i)
      for (int j = 1; j <= R.Nb_colonne(); ++j) e = std::max(e, std::fabs(K(i, j) - R(i, j)));
    return e;
  }

  Calcul c;
  Nb_assemb cas;
  int n_ddl = 0;
  Mat_pleine ke;
  Tableau<Coordonnee> X0;
};

constexpr Assemblage_matrice sym = &Assemblage::AssembMatSym;
constexpr Assemblage_matrice nonsym = &Assemblage::AssembMatnonSym;

// Each storage receives, through both forms where it holds both triangles and through the
// symmetric one where it holds one, exactly the entries of the dense sum.
TEST_F(AssemblageStockages, EveryStorageHoldsTheEntriesOfTheDenseAssembly)
{
  ASSERT_EQ(n_ddl, 3 * (nx + 1) * (ny + 1) * nz);
  const Mat_pleine R = Dense_reference();
  double maxi = 0.;
  for (int i = 1; i <= n_ddl; ++i) maxi = std::max(maxi, std::fabs(R(i, i)));
  ASSERT_GT(maxi, 0.);
  const int lb = Largeur_necessaire();
  struct Cas
  {
    const char* nom;
    std::unique_ptr<Mat_abstraite> K;
    Assemblage_matrice forme;
  };
  std::vector<Cas> cas_;
  cas_.push_back({"pleine sym", std::make_unique<Mat_pleine>(n_ddl, n_ddl, 0.), sym});
  cas_.push_back({"pleine nonsym", std::make_unique<Mat_pleine>(n_ddl, n_ddl, 0.), nonsym});
  cas_.push_back({"bande sym", std::make_unique<MatBand>(BANDE_SYMETRIQUE, lb, n_ddl, 0.), sym});
  cas_.push_back({"creuse sym", std::make_unique<Mat_creuse_CompCol>(n_ddl, n_ddl, Connectivites()), sym});
  cas_.push_back({"creuse nonsym", std::make_unique<Mat_creuse_CompCol>(n_ddl, n_ddl, Connectivites()), nonsym});
  for (Cas& k : cas_)
  {
    Assemble(*k.K, k.forme);
    EXPECT_LT(Ecart(*k.K, R), 1e-13 * maxi) << k.nom;
  }
  // the lumped stiffness into the diagonal storage, and the diagonal of the assembler
  const Mat_pleine RL = Dense_reference(true);
  MatDiag D(n_ddl, 0.);
  Assemble(D, nonsym, true);
  Vecteur d(n_ddl, 0.);
  Assemblage assemb(cas);
  for (int e = 1; e <= Nb_elements(); ++e)
    assemb.AssembDiagonale(d, Diagonalisee(Raideur(e)), El(e).TableauDdl(), El(e).Tab_noeud());
  for (int i = 1; i <= n_ddl; ++i)
  {
    EXPECT_NEAR(D(i, i), RL(i, i), 1e-13 * RL(i, i)) << i;
    EXPECT_NEAR(d(i), RL(i, i), 1e-13 * RL(i, i)) << i;
  }
}

// The sparse storage takes, through the symmetric form, bit for bit the entries of the dense
// storage, whether its columns hold sorted rows (one walk down each column of the element, or
// the places of the neighbouring column shifted) or not (one search per entry), and whether
// the neighbouring columns of a node hold the same rows or not.
TEST_F(AssemblageStockages, SparseSymmetricAssemblyMatchesTheDenseOneExactly)
{
  Mat_pleine dense(n_ddl, n_ddl, 0.);
  Assemble(dense, sym);
  Mat_creuse_CompCol triee(n_ddl, n_ddl, Connectivites());
  Assemble(triee, sym);
  // the same pattern with the rows of every column in decreasing order
  Mat_creuse_CompCol inversee(n_ddl, n_ddl, Connectivites());
  for (int c = 0; c < n_ddl; ++c)
  {
    const int debut = inversee.col_ptr(c), fin = inversee.col_ptr(c + 1);
    std::vector<int> lignes;
    for (int k = debut; k < fin; ++k) lignes.push_back(inversee.row_ind(k));
    for (int k = debut; k < fin; ++k) inversee.row_ind(k) = lignes[fin - 1 - k];
  }
  Assemble(inversee, sym);
  // extra couplings of the middle unknown of each node with that of the node two layers up:
  // two neighbouring columns of one node then hold different rows among an element's
  Tableau<Tableau<int> > avec_couplages = Connectivites();
  const int couche = 3 * (nx + 1) * (ny + 1);
  std::vector<std::pair<int, int> > couplages;
  for (int i = 2; i + 2 * couche <= n_ddl; i += 3) couplages.emplace_back(i, i + 2 * couche);
  const int ne = avec_couplages.Taille();
  avec_couplages.Change_taille(ne + static_cast<int>(couplages.size()));
  for (std::size_t k = 0; k < couplages.size(); ++k)
  {
    Tableau<int>& paire = avec_couplages(ne + static_cast<int>(k) + 1);
    paire.Change_taille(2);
    paire(1) = couplages[k].first;
    paire(2) = couplages[k].second;
  }
  Mat_creuse_CompCol couplee(n_ddl, n_ddl, avec_couplages);
  ASSERT_GT(couplee.NumNonzeros(), triee.NumNonzeros());
  Assemble(couplee, sym);
  const Mat_abstraite &t = triee, &v = inversee, &u = couplee;
  int differentes = 0;
  for (int i = 1; i <= n_ddl; ++i)
    for (int j = 1; j <= n_ddl; ++j)
    {
      if (t(i, j) != dense(i, j)) ++differentes;
      if (v(i, j) != dense(i, j)) ++differentes;
      if (u(i, j) != dense(i, j)) ++differentes;
    }
  EXPECT_EQ(differentes, 0);
  EXPECT_GT(triee.NumNonzeros(), 0);
}

// A non-symmetric element matrix goes in as its symmetric part through the symmetric form,
// as it is through the other one.
TEST_F(AssemblageStockages, SymmetricFormTakesTheSymmetricPart)
{
  const int lb = Largeur_necessaire();
  Mat_pleine pl(n_ddl, n_ddl, 0.), plt(n_ddl, n_ddl, 0.), pls(n_ddl, n_ddl, 0.);
  MatBand bande(BANDE_SYMETRIQUE, lb, n_ddl, 0.);
  Assemblage assemb(cas);
  for (int e = 1; e <= Nb_elements(); ++e)
  {
    Mat_pleine k = Raideur(e);
    for (int l = 1; l <= 24; ++l)
      for (int m = 1; m <= 24; ++m) k(l, m) += 0.01 * (l - m) * (l + 2 * m);  // skew part
    Mat_pleine kt(24, 24);
    for (int l = 1; l <= 24; ++l)
      for (int m = 1; m <= 24; ++m) kt(l, m) = k(m, l);
    assemb.AssembMatnonSym(pl, k, El(e).TableauDdl(), El(e).Tab_noeud());
    assemb.AssembMatnonSym(plt, kt, El(e).TableauDdl(), El(e).Tab_noeud());
    assemb.AssembMatSym(pls, k, El(e).TableauDdl(), El(e).Tab_noeud());
    assemb.AssembMatSym(bande, k, El(e).TableauDdl(), El(e).Tab_noeud());
  }
  const MatBand& cbande = bande;  // read access: zero outside the band
  double ecart = 0., dissym = 0.;
  for (int i = 1; i <= n_ddl; ++i)
    for (int j = 1; j <= n_ddl; ++j)
    {
      const double moyenne = 0.5 * (pl(i, j) + plt(i, j));
      ecart = std::max({ecart, std::fabs(pls(i, j) - moyenne), std::fabs(cbande(i, j) - moyenne)});
      dissym = std::max(dissym, std::fabs(pl(i, j) - pl(j, i)));
    }
  EXPECT_GT(dissym, 0.1);  // the element matrices were not symmetric
  EXPECT_LT(ecart, 1e-10);
}

// The band the numbering needs is the one of the collection; a renumbering narrows it,
// and a band one narrower than needed refuses the coupling that falls outside.
TEST_F(AssemblageStockages, BandWidthFollowsTheNumbering)
{
  const Mat_pleine R = Dense_reference();
  int demi = 0, total = 0;
  const int avant = Largeur_necessaire();
  c.mails->Largeur_Bande(demi, total, cas);
  EXPECT_EQ(demi, avant);
  {
    MatBand K(BANDE_SYMETRIQUE, avant - 1, n_ddl, 0.);
    KV_EXPECT_STOP(Assemble(K, sym), "erreur d acces aux composantes d une matrice bande indice hors borne");
  }

  bool renumerote = false;
  kvtest::CaptureCout([&] { renumerote = c.mails->Renumerotation(c.refs); });
  ASSERT_TRUE(renumerote);
  Numerote();
  const int apres = Largeur_necessaire();
  c.mails->Largeur_Bande(demi, total, cas);
  EXPECT_EQ(demi, apres);
  EXPECT_LT(apres, avant / 2) << avant;
  MatBand K(BANDE_SYMETRIQUE, apres, n_ddl, 0.);
  Assemble(K, sym);
  // the same matrix up to the new order of the unknowns: compare through the nodes
  const Mat_pleine R2 = Dense_reference();
  double maxi = 0.;
  for (int i = 1; i <= n_ddl; ++i) maxi = std::max(maxi, R2(i, i));
  EXPECT_LT(Ecart(K, R2), 1e-13 * maxi);
  double trace = 0., trace2 = 0.;
  for (int i = 1; i <= n_ddl; ++i)
  {
    trace += R(i, i);
    trace2 += K(i, i);
  }
  EXPECT_NEAR(trace, trace2, 1e-12 * trace);
}

// The band storage takes, through the symmetric form, bit for bit the upper triangle of the
// dense storage; a band narrower than an element's couplings refuses them.
TEST_F(AssemblageStockages, BandSymmetricAssemblyMatchesTheDenseOneExactly)
{
  Mat_pleine dense(n_ddl, n_ddl, 0.);
  Assemble(dense, sym);
  const int lb = Largeur_necessaire();
  MatBand bande(BANDE_SYMETRIQUE, lb, n_ddl, 0.);
  Assemble(bande, sym);
  for (int i = 1; i <= n_ddl; ++i)
    for (int j = i; j <= n_ddl; ++j)
      if (j - i < lb)
        ASSERT_EQ(bande(i, j), dense(i, j)) << i << " " << j;
      else
        ASSERT_EQ(dense(i, j), 0.) << i << " " << j;
  MatBand etroite(BANDE_SYMETRIQUE, lb - 1, n_ddl, 0.);
  const ::kvtest::ResultatArret r = ::kvtest::ExecuteJusquArret([&] { Assemble(etroite, sym); });
  EXPECT_TRUE(r.arrete) << r.sortie;
  EXPECT_NE(r.sortie.find("condition inacceptable"), std::string::npos) << r.sortie;
}

// A sparse pattern without the couplings of one element refuses them, in both forms.
TEST_F(AssemblageStockages, PatternMissingAnElementCouplingStops)
{
  Tableau<Tableau<int> > t = Connectivites();
  Tableau<Tableau<int> > sans(t.Taille() - 1);
  const int e = t.Taille();  // the top corner element: its top corner belongs to it alone
  for (int i = 1; i < e; ++i) sans(i) = t(i);
  Mat_creuse_CompCol K(n_ddl, n_ddl, sans);
  Assemblage assemb(cas);
  const Mat_pleine k = Raideur(e);
  for (Assemblage_matrice forme : {sym, nonsym})
  {
    const ::kvtest::ResultatArret r =
        ::kvtest::ExecuteJusquArret([&] { (assemb.*forme)(K, k, El(e).TableauDdl(), El(e).Tab_noeud()); });
    EXPECT_TRUE(r.arrete) << r.sortie;
  }
}

// One solution of the elastic problem for every storage and every solution method the
// storage accepts (direct ones, the iterative methods with each preconditioner it offers).
TEST_F(AssemblageStockages, EveryStorageAndMethodSolvesTheSameSystem)
{
  const Vecteur f = Charge();
  Mat_pleine R = Dense_reference();
  const Vecteur u = Mat_pleine(R).Resol_syst(f);
  const double nu = u.Norme();
  ASSERT_GT(nu, 0.);
  // the solution balances the load
  Vecteur r = R.Prod_mat_vec(u);
  r -= f;
  EXPECT_LT(r.Norme(), 1e-10 * f.Norme());

  const int lb = Largeur_necessaire();
  const Tableau<Tableau<int> > connect = Connectivites();
  enum Stockage { PLEINE, BANDE, CREUSE };
  const char* const noms[] = {"pleine", "bande", "creuse"};
  struct Methode
  {
    Stockage s;
    Enum_type_resolution_matri t;
    Enum_preconditionnement p;
  };
  std::vector<Methode> table = {{PLEINE, CHOLESKY, RIEN_PRECONDITIONNEMENT},
                                {PLEINE, SYMETRISATION_PUIS_CHOLESKY, RIEN_PRECONDITIONNEMENT},
                                {BANDE, CHOLESKY, RIEN_PRECONDITIONNEMENT}};
  // The Krylov methods with the Jacobi preconditioner every storage offers, and with the
  // incomplete factorisations of the sparse one. Left out, as they do not reach the
  // solution of this system with the Jacobi preconditioner: squared conjugate gradients
  // (breaks down, rho = 0, with a residual still near 1e-3) and the Chebyshev and
  // Richardson iterations (their fixed spectral bounds do not hold: they diverge).
  for (Enum_type_resolution_matri t :
       {BI_CONJUG, BI_CONJUG_STAB, CONJUG_GRAD, GENE_MINI_RESIDUAL, QUASI_MINI_RESIDUAL})
  {
    table.push_back({PLEINE, t, DIAGONAL});
    table.push_back({BANDE, t, DIAGONAL});
    for (Enum_preconditionnement p : {DIAGONAL, ICP, ILU}) table.push_back({CREUSE, t, p});
  }
  for (Enum_type_resolution_matri t : {CONJUG_GRAD_SQUARE, CHEBYSHEV, ITERATION_RICHARSON})
    for (Enum_preconditionnement p : {ICP, ILU}) table.push_back({CREUSE, t, p});
  for (const Methode& m : table)
  {
    std::unique_ptr<Mat_abstraite> K;
    switch (m.s)
    {
      case PLEINE: K = std::make_unique<Mat_pleine>(n_ddl, n_ddl, 0.); break;
      case BANDE: K = std::make_unique<MatBand>(BANDE_SYMETRIQUE, lb, n_ddl, 0.); break;
      case CREUSE: K = std::make_unique<Mat_creuse_CompCol>(n_ddl, n_ddl, connect); break;
    }
    Assemble(*K, sym);
    K->Change_Choix_resolution(m.t, m.p);
    Vecteur x;
    kvtest::CaptureCout([&] { x = K->Resol_syst(f, 1e-15, 5000); });
    x -= u;
    EXPECT_LT(x.Norme(), 1e-10 * nu) << noms[m.s] << " " << Nom_resolution(m.t) << " "
                                     << Nom_preconditionnement(m.p);
  }

  // the lumped system in the diagonal storage, directly and iteratively
  const Mat_pleine RL = Dense_reference(true);
  const Vecteur uL = Mat_pleine(RL).Resol_syst(f);
  for (Enum_type_resolution_matri t : {DIRECT_DIAGONAL, CONJUG_GRAD, BI_CONJUG_STAB, GENE_MINI_RESIDUAL})
  {
    MatDiag D(n_ddl, 0.);
    Assemble(D, nonsym, true);
    D.Change_Choix_resolution(t, t == DIRECT_DIAGONAL ? RIEN_PRECONDITIONNEMENT : DIAGONAL);
    Vecteur x;
    kvtest::CaptureCout([&] { x = D.Resol_syst(f, 1e-15, 100); });
    x -= uL;
    EXPECT_LT(x.Norme(), 1e-10 * uL.Norme()) << Nom_resolution(t);
  }
}

}  // namespace
