#ifndef ADDITIVEESSAI_H
#define ADDITIVEESSAI_H

// Fixtures of the additive law's tests: a command file with curves and functions, then
// the block of an additive law read into a law; the record of a point; the three stress
// entries at a point of the hyperelastic harness.

#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointHyperEssai.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/composed/LoiAdditiveEnSigma.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace additest {

// The curves and functions the blocks may name.
inline const char* const COURBES_ADD = "un COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
                                       "quart COURBEPOLYNOMIALE\n debut_coef= 0.25 fin_coef\n"
                                       "trois_quarts COURBEPOLYNOMIALE\n debut_coef= 0.75 fin_coef\n"
                                       "lin COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n";
inline const char* const FONCTIONS_ADD =
    "ft FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 3*temps_courant+1\n"
    "fin_parametres_fonction_expression_litterale_\n";

// The value of f(t) = 3 t + 1 of the function ft.
inline double Ft(double t) { return 3. * t + 1.; }

inline void Temps(double t) { ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, t); }

// The additive law with its temperatures set by hand, as the element's driver does.
struct LoiAdditiveEssai : LoiAdditiveEnSigma
{
  void Temperature(double T)
  {
    temperature_0 = temperature_t = temperature_tdt = T;
    temperature = &temperature_tdt;
    RepercuteChangeTemperature(TEMPS_tdt);
  }
};

// An additive law read from the records that follow its keyword (each ending with a new
// line), with the registries of the curves and functions above.
struct AdditiveLue
{
  explicit AdditiveLue(const std::string& bloc)
      : f(std::string("les_courbes_1D\n") + COURBES_ADD + "les_fonctions_nD\n" + FONCTIONS_ADD +
          "materiaux\nmat LOI_ADDITIVE_EN_SIGMA\n" + bloc + "suite_des_donnees\n")
  {
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
      f.lecteur->NouvelleDonnee();
      f.lecteur->NouvelleDonnee();
    });
  }
  // Reads the block into loi; returns what was printed.
  std::string Lit()
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  std::string Ligne() const { return f.lecteur->ligne_filtree; }

  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LoiAdditiveEssai loi;
};

// A law and the record of one point, the record being the law's current one.
struct LoiAuPoint
{
  explicit LoiAuPoint(Loi_comp_abstraite& l) : loi(l), save(l.New_et_Initialise()) { Courant(); }
  void Courant() { loi.IndiqueSaveResult(save.get()); }
  Loi_comp_abstraite& loi;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> save;
};

// The results of the three entries at a point: stress of each, variations per dof, d sigma/d eps.
struct Reponses
{
  Mat3 sig_expli, sig_impli, sig_umat;
  Mat3 d_sig[9];
  Tenseur3HHHH D;
  ResHyper r_expli, r_impli, r_umat;
};

inline Reponses Calcule(LoiAuPoint& l, PointHyper& p)
{
  Reponses r;
  Tenseur3HH sig;
  l.Courant();
  r.r_expli = SigmaH(l.loi, p, sig);
  r.sig_expli = VersMat(sig);
  l.Courant();
  r.r_impli = DSigmaH(l.loi, p);
  r.sig_impli = VersMat(p.sigHH);
  for (int k = 0; k < 9; ++k)
    r.d_sig[k] = VersMat(*p.d_sigHH(k + 1));
  l.Courant();
  r.r_umat = DSigmaDepsH(l.loi, p, false, sig, r.D);
  r.sig_umat = VersMat(sig);
  return r;
}

inline double EcartD(const TenseurHHHH& a, const TenseurHHHH& b)
{
  double m = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
          m = std::max(m, std::fabs(a(i, j, k, l) - b(i, j, k, l)));
  return m;
}

inline double NormeD(const TenseurHHHH& a)
{
  double m = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
          m = std::max(m, std::fabs(a(i, j, k, l)));
  return m;
}

// a = x*b + y*c, component-wise, to a relative tolerance of the largest component.
inline double EcartCombine(const Mat3& a, double x, const Mat3& b, double y, const Mat3& c)
{
  Mat3 s;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      s[i][j] = x * b[i][j] + y * c[i][j];
  return EcartMax(a, s) / std::max(1., NormeMax(s));
}

// The restart record written by ecrit(stream), at full precision.
template <class F>
std::string Texte(const F& ecrit)
{
  std::ostringstream s;
  s.precision(17);
  ecrit(s);
  return s.str();
}

}  // namespace additest

#endif
