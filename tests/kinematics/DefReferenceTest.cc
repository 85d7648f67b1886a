// Results of the strain drivers on distorted elements against values stored by an earlier
// form of the code: every output of Cal_implicit and Cal_explicit_tdt (strain, increment,
// rate, variations, equivalent strains, and every member of the metric record) at several
// points, Almansi and logarithmic. A rewrite of the drivers must keep them to round-off.
//
// The stored file is written, instead of read, when KV_REGENERE_REFERENCE_DEF is set:
//   KV_REGENERE_REFERENCE_DEF=1 ./test_kinematics --gtest_filter='DefReference*'
// Only do so from a form of the code whose results are trusted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DefFixture.h"
#include "MetOutilsTest.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomPentaL.h"

using namespace deftest;

namespace {

const char* const fichier_reference = KV_TEST_DATA_DIR "/donnees/def_reference.txt";

// Values gathered under labels, in the order written.
class Releve
{
 public:
  void Ajoute(const std::string& cle, std::vector<double> v) { cles.push_back(cle); val[cle] = std::move(v); }
  void Tenseur(const std::string& cle, const TenseurBB* A) { if (A) Ajoute(cle, Comp(*A)); }
  void Tenseur(const std::string& cle, const TenseurHH* A) { if (A) Ajoute(cle, Comp(*A)); }
  template <class T>
  void Tableau_(const std::string& cle, const Tableau<T*>* t)
  {
    if (t == nullptr) return;
    std::vector<double> v;
    for (int r = 1; r <= t->Taille(); r++)
    {
      const std::vector<double> c = Comp(*(*t)(r));
      v.insert(v.end(), c.begin(), c.end());
    }
    Ajoute(cle, v);
  }
  template <class B>
  void Base(const std::string& cle, const B* b)
  {
    if (b == nullptr) return;
    std::vector<double> v;
    for (int i = 1; i <= b->NbVecteur(); i++)
      for (int j = 1; j <= b->Dimension(); j++) v.push_back((*b)(i)(j));
    Ajoute(cle, v);
  }
  template <class B>
  void TableauBases(const std::string& cle, const Tableau<B>* t)
  {
    if (t == nullptr) return;
    std::vector<double> v;
    for (int r = 1; r <= t->Taille(); r++)
      for (int i = 1; i <= (*t)(r).NbVecteur(); i++)
        for (int j = 1; j <= (*t)(r).Dimension(); j++) v.push_back((*t)(r)(i)(j));
    Ajoute(cle, v);
  }
  void Scalaire(const std::string& cle, const double* x) { if (x) Ajoute(cle, {*x}); }
  void Vect(const std::string& cle, const Vecteur* x)
  {
    if (x == nullptr) return;
    std::vector<double> v;
    for (int i = 1; i <= x->Taille(); i++) v.push_back((*x)(i));
    Ajoute(cle, v);
  }

  void Ecrit(std::ostream& s) const
  {
    char tampon[40];
    for (const std::string& c : cles)
    {
      const std::vector<double>& v = val.at(c);
      s << c << ' ' << v.size();
      for (double x : v)
      {
        std::snprintf(tampon, sizeof tampon, " %.17g", x);
        s << tampon;
      }
      s << '\n';
    }
  }
  void Lit(std::istream& s)
  {
    std::string ligne;
    while (std::getline(s, ligne))
    {
      std::istringstream l(ligne);
      std::string c;
      std::size_t n = 0;
      if (!(l >> c >> n)) continue;
      std::vector<double> v(n);
      for (double& x : v) l >> x;
      Ajoute(c, v);
    }
  }
  std::vector<std::string> cles;
  std::map<std::string, std::vector<double>> val;

 private:
  template <class T>
  static std::vector<double> Comp(const T& A)
  {
    const int n = std::abs(A.Dimension());
    std::vector<double> v;
    for (int i = 1; i <= n; i++)
      for (int j = 1; j <= n; j++) v.push_back(A(i, j));
    return v;
  }
};

template <class R>
void Metrique0_t_tdt(Releve& rel, const std::string& p, const R& ex)
{
  rel.Base(p + "giB_0", ex.giB_0);
  rel.Base(p + "giH_0", ex.giH_0);
  rel.Base(p + "giB_t", ex.giB_t);
  rel.Base(p + "giH_t", ex.giH_t);
  rel.Base(p + "giB_tdt", ex.giB_tdt);
  rel.Base(p + "giH_tdt", ex.giH_tdt);
  rel.Tenseur(p + "gijBB_0", ex.gijBB_0);
  rel.Tenseur(p + "gijHH_0", ex.gijHH_0);
  rel.Tenseur(p + "gijBB_t", ex.gijBB_t);
  rel.Tenseur(p + "gijHH_t", ex.gijHH_t);
  rel.Tenseur(p + "gijBB_tdt", ex.gijBB_tdt);
  rel.Tenseur(p + "gijHH_tdt", ex.gijHH_tdt);
  rel.Tenseur(p + "gradVmoyBB_t", ex.gradVmoyBB_t);
  rel.Tenseur(p + "gradVmoyBB_tdt", ex.gradVmoyBB_tdt);
  rel.Tenseur(p + "gradVBB_tdt", ex.gradVBB_tdt);
  rel.Tableau_(p + "d_gijBB_tdt", ex.d_gijBB_tdt);
  rel.Scalaire(p + "jacobien_0", ex.jacobien_0);
  rel.Scalaire(p + "jacobien_t", ex.jacobien_t);
  rel.Scalaire(p + "jacobien_tdt", ex.jacobien_tdt);
}

void Releve_resultats(Releve& rel, const std::string& p, const Fixture& f)
{
  rel.Tenseur(p + "eps", f.eps.get());
  rel.Tenseur(p + "delta_eps", f.delta.get());
  rel.Tenseur(p + "Deps", f.Deps.get());
  rel.Ajoute(p + "def_equi", {f.def_equi(1), f.def_equi(2), f.def_equi(3), f.def_equi(4)});
}

struct CasElementReference
{
  const char* nom;
  std::function<std::unique_ptr<ElemGeomC0>()> cree;
};

// Positions at t and t+dt: a stretch with shear and a rotation added to the distorted shape.
Coordonnee Mouvement_reference(const Coordonnee& p, double a)
{
  const Coordonnee q = Distordu(p);
  const double c = std::cos(0.6 * a), s = std::sin(0.6 * a);
  const Coordonnee u((1. + 0.3 * a) * q(1) + 0.2 * a * q(2), (1. - 0.1 * a) * q(2) + 0.05 * a * q(3) * q(1),
                     q(3) + 0.25 * a * q(1) * q(2));
  return Coordonnee(c * u(1) - s * u(2) + 0.3 * a, s * u(1) + c * u(2), u(3) - 0.1 * a);
}

// Runs the drivers at the first, a middle and the last point of each element, for both
// measures: implicit before the first commit, explicit at t+dt and implicit again after
// it (the metric at 0 and t restored from the saved data), then a new position at t+dt.
Releve Calcule_reference()
{
  const CasElementReference elements[] = {
      {"hexa8", [] { return std::make_unique<GeomHexalin>(8); }},
      {"hexa20", [] { return std::make_unique<GeomHexaQuad>(27); }},
      {"penta6", [] { return std::make_unique<GeomPentaL>(6); }},
  };
  const std::pair<const char*, Enum_type_deformation> mesures[] = {
      {"almansi", DEFORMATION_STANDART}, {"log", DEFORMATION_LOGARITHMIQUE}};
  const mettest::Temps temps(1., 0.25);
  Releve rel;
  for (const CasElementReference& e : elements)
    for (const auto& m : mesures)
    {
      Fixture f(e.cree(), Distordu, [](const Coordonnee& p) { return Mouvement_reference(p, 1.); }, m.second);
      f.Xt = Coordonnees(*f.el, [](const Coordonnee& p) { return Mouvement_reference(p, 0.6); });
      const int nbi = f.el->Nbi();
      for (int p : {1, (nbi + 1) / 2, nbi})
      {
        const std::string base = std::string(e.nom) + "/" + m.first + "/p" + std::to_string(p) + "/";
        f.def_equi_t(1) = 0.01; f.def_equi_t(2) = 0.; f.def_equi_t(3) = 0.02; f.def_equi_t(4) = 0.;
        f.def_equi = f.def_equi_t;
        {
          const Met_abstraite::Impli& ex = f.Calcul(p, true);
          const std::string q = base + "impli1/";
          Releve_resultats(rel, q, f);
          rel.Tableau_(q + "d_eps", &f.d_eps);
          Metrique0_t_tdt(rel, q, ex);
          rel.TableauBases(q + "d_giB_tdt", ex.d_giB_tdt);
          rel.TableauBases(q + "d_giH_tdt", ex.d_giH_tdt);
          rel.Tableau_(q + "d_gijHH_tdt", ex.d_gijHH_tdt);
          rel.Vect(q + "d_jacobien_tdt", ex.d_jacobien_tdt);
        }
        {
          f.def_equi_t(3) = 10.;  // above the current value: index 3 keeps it
          const Met_abstraite::Expli_t_tdt& ex =
              f.def->Cal_explicit_tdt(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, false);
          const std::string q = base + "expli/";
          Releve_resultats(rel, q, f);
          Metrique0_t_tdt(rel, q, ex);
        }
        {
          // a new position at t+dt, the state at 0 and t from the saved data
          f.Xtdt = Coordonnees(*f.el, [](const Coordonnee& p) { return Mouvement_reference(p, 1.3); });
          f.def_equi_t(3) = 0.;
          const Met_abstraite::Impli& ex = f.Calcul(p, false);
          const std::string q = base + "impli2/";
          Releve_resultats(rel, q, f);
          rel.Tableau_(q + "d_eps", &f.d_eps);
          Metrique0_t_tdt(rel, q, ex);
          rel.TableauBases(q + "d_giB_tdt", ex.d_giB_tdt);
          rel.TableauBases(q + "d_giH_tdt", ex.d_giH_tdt);
          rel.Tableau_(q + "d_gijHH_tdt", ex.d_gijHH_tdt);
          rel.Vect(q + "d_jacobien_tdt", ex.d_jacobien_tdt);
          f.Xtdt = Coordonnees(*f.el, [](const Coordonnee& p) { return Mouvement_reference(p, 1.); });
        }
      }
    }
  return rel;
}

TEST(DefReference, DriversKeepTheStoredResultsOnDistortedElements)
{
  const Releve calcule = Calcule_reference();
  if (std::getenv("KV_REGENERE_REFERENCE_DEF") != nullptr)
  {
    std::ofstream s(fichier_reference);
    ASSERT_TRUE(s.good()) << fichier_reference;
    calcule.Ecrit(s);
    GTEST_SKIP() << "reference written: " << fichier_reference;
  }
  std::ifstream s(fichier_reference);
  ASSERT_TRUE(s.good()) << "missing " << fichier_reference;
  Releve stocke;
  stocke.Lit(s);
  ASSERT_EQ(stocke.cles, calcule.cles);
  // Each quantity is compared relative to its largest component: a component that is
  // zero up to round-off is not asked for relative accuracy of its own.
  const double tol = 1e-12;
  int ecarts = 0;
  for (const std::string& c : stocke.cles)
  {
    const std::vector<double>& a = stocke.val.at(c);
    const std::vector<double>& b = calcule.val.at(c);
    ASSERT_EQ(a.size(), b.size()) << c;
    double echelle = 0.;
    for (double x : a) echelle = std::max(echelle, std::fabs(x));
    for (std::size_t k = 0; k < a.size(); k++)
      if (!(std::fabs(a[k] - b[k]) <= tol * std::max(echelle, 1e-300)) && ecarts++ < 20)
        ADD_FAILURE() << c << " [" << k << "]: stored " << a[k] << ", computed " << b[k];
  }
  EXPECT_EQ(ecarts, 0);
}

}  // namespace
