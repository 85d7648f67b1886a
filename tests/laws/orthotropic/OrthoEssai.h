#ifndef ORTHOESSAI_H
#define ORTHOESSAI_H

// What the orthotropic law tests share: a point whose metric records carry the initial
// natural bases (the frame is carried from them), a law read from a block through the
// registry, a frame attached to a point record, a strain object nothing reads.

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "containers/Tableau.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/LesReferences.h"
#include "laws/orthotropic/Loi_ortho_elas3D.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

using kvtest::Mat3;

// The moduli of the template.
const char* const bloc_gabarit =
    "E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000 G13= 10000 G23= 2000\n";

// A point of PointMetriqueEssai whose records also give the initial bases and the Jacobians.
class PointOrtho : public kvtest::PointMetriqueEssai
{
 public:
  PointOrtho(const Mat3& G_, const Mat3& g_) : PointMetriqueEssai(G_, g_)
  {
    const Mat3 GH = kvtest::Transpose3(kvtest::Inverse3(G));  // rows: the dual vectors
    for (int i = 1; i <= 3; ++i)
      for (int k = 1; k <= 3; ++k)
      {
        giB_0.CoordoB(i)(k) = G[i - 1][k - 1];
        giH_0.CoordoH(i)(k) = GH[i - 1][k - 1];
      }
    ex.giB_0 = ex_expli.giB_0 = ex_umat.giB_0 = &giB_0;
    ex.giH_0 = ex_expli.giH_0 = ex_umat.giH_0 = &giH_0;
    ex_umat.jacobien_0 = &jacobien_0;
    ex_umat.jacobien_tdt = &jacobien;
    Jacobiens();
  }
  void Jacobiens()
  {
    auto det = [](const Mat3& a) {
      return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
             a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    jacobien_0 = det(G);
    jacobien = det(g);
  }
  void Bouge(int r, double h)
  {
    PointMetriqueEssai::Bouge(r, h);
    Jacobiens();
  }
  BaseB giB_0{3, 3};
  BaseH giH_0{3, 3};
};

// A law of any keyword read by the registry from "materiaux" "m <cle>" then the block.
struct DonneesLoi
{
  // autres: more functions, in the form of the file's function section.
  DonneesLoi(const std::string& cle, const std::string& bloc, const std::string& autres = "")
      : f("les_fonctions_nD\n"
          "f_E1 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 100000+TEMP\n"
          "fin_parametres_fonction_expression_litterale_\n" +
          autres + "materiaux\nm " +
          cle + "\n" + bloc + "suite\n"),
        cle(cle)
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find(cle) == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // silence: the reading's console output is captured.
  template <class L>
  std::unique_ptr<L> Loi(bool silence = true)
  {
    std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi(cle));
    auto* o = dynamic_cast<L*>(l.get());
    EXPECT_NE(o, nullptr);
    if (silence)
      kvtest::CaptureCout([&] { o->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    else
      o->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
    l.release();
    return std::unique_ptr<L>(o);
  }
  FichierCourbes f;
  std::string cle;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

// An ORTHOELA3D law read by the registry from "materiaux" "m ORTHOELA3D" then the block.
struct DonneesOrtho : DonneesLoi
{
  explicit DonneesOrtho(const std::string& bloc) : DonneesLoi("ORTHOELA3D", bloc) {}
  // silence: the reading's console output is captured.
  std::unique_ptr<Loi_ortho_elas3D> Loi(bool silence = true) { return DonneesLoi::Loi<Loi_ortho_elas3D>(silence); }
};

// A law of constant moduli (it keeps no reference to the registries).
inline std::unique_ptr<Loi_ortho_elas3D> LoiOrtho(const std::string& bloc, bool silence = true)
{
  DonneesOrtho d(bloc);
  return d.Loi(silence);
}

// The frame block of frame name nom and the two first vectors o1, o2 (o3 = o1 x o2), into
// the point record s of loi.
inline void AttacheRepere(Loi_comp_abstraite::SaveResul& s, const Loi_comp_abstraite& loi, const Coordonnee& o1,
                          const Coordonnee& o2, const std::string& nom = "repere1")
{
  BlocGen bloc(5, 0);
  bloc.Change_nom(1, "repere_anisotropie_");
  bloc.Change_nom(2, nom);
  bloc.Change_nom(3, "orthonorme_");
  bloc.Change_nom(4, "par_fonction_nD_");
  bloc.Change_nom(5, "f6");
  Tableau<Coordonnee> v(3, Coordonnee(3));
  v(1) = o1;
  v(2) = o2;
  v(3) = Coordonnee(o1(2) * o2(3) - o1(3) * o2(2), o1(3) * o2(1) - o1(1) * o2(3), o1(1) * o2(2) - o1(2) * o2(1));
  s.Complete_SaveResul(bloc, v, &loi);
}

inline void Attache(SaveResulLoi_ortho_elas3D& s, const Loi_ortho_elas3D& loi, const Coordonnee& o1,
                    const Coordonnee& o2, const std::string& nom = "repere1")
{
  AttacheRepere(s, loi, o1, o2, nom);
}

// Results of one computation.
struct ResOrtho
{
  double K = 0., G = 0.;
  EnergieMeca energ;
};

// Access to the record of the point being computed.
inline void Sur(Loi_ortho_elas3D& loi, SaveResulLoi_ortho_elas3D& s) { loi.IndiqueSaveResult(&s); }

// Stress, variations and tangent of any law at a point.
template <class L>
inline ResOrtho SigmaL(L& loi, PointOrtho& p, TenseurHH& sig, const EnergieMeca& energ_t = EnergieMeca())
{
  ResOrtho r;
  kvtest::SigmaLoi(loi, p, sig, r.energ, r.K, r.G, energ_t);
  return r;
}

inline ResOrtho DSigmaL(Loi_comp_abstraite& loi, PointOrtho& p)
{
  ResOrtho r;
  kvtest::DSigmaLoi(loi, p, r.energ, r.K, r.G);
  return r;
}

inline ResOrtho DSigmaDepsL(Loi_comp_abstraite& loi, PointOrtho& p, TenseurHH& sig, TenseurHHHH& D, bool orthonormee)
{
  ResOrtho r;
  kvtest::DSigmaDepsLoi(loi, p, sig, D, r.energ, r.K, r.G, orthonormee);
  return r;
}

inline ResOrtho SigmaO(Loi_ortho_elas3D& loi, PointOrtho& p, TenseurHH& sig) { return SigmaL(loi, p, sig); }
inline ResOrtho DSigmaO(Loi_ortho_elas3D& loi, PointOrtho& p) { return DSigmaL(loi, p); }
inline ResOrtho DSigmaDepsO(Loi_ortho_elas3D& loi, PointOrtho& p, TenseurHH& sig, TenseurHHHH& D)
{
  return DSigmaDepsL(loi, p, sig, D, false);
}

const Mat3 I3o = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// A strain object the computations under test do not read (the equivalent moduli, the
// functions whose arguments come from the point record or are global).
class DefVide : public Deformation
{
 public:
  DefVide() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(8)};
};

}  // namespace

#endif
