#ifndef MAXWELLESSAI_H
#define MAXWELLESSAI_H

// What the tests of the Maxwell laws share: a command file with curves ("c2": 2 + T/10,
// "lin": 1 + 50 x, "un": 1) followed by a law block, the reader standing on the block; the
// time step of the computations; a point record made current.

#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/LesReferences.h"

namespace maxwell_essai {

struct Donnees
{
  Donnees(const std::string& cle, const std::string& bloc)
      : f("les_courbes_1D\nc2 COURBEPOLYNOMIALE\n debut_coef= 2. 0.1 fin_coef\n"
          "lin COURBEPOLYNOMIALE\n debut_coef= 1. 50. fin_coef\n"
          "un COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
          "materiaux\nmat " +
          cle + "\n" + bloc + "suite\n"),
        cle_(cle)
  {
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find(cle_) == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block; what the law printed.
  std::string Lit(Loi_comp_abstraite& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  // The record left current after the block.
  std::string Suivant() const { return f.lecteur->ligne_filtree; }

  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
  std::string cle_;
};

// A law of class L read from the block (the data stay alive with it).
template <class L>
struct LoiLue
{
  explicit LoiLue(const std::string& bloc, const char* cle) : d(cle, bloc), loi(std::make_unique<L>())
  {
    d.Lit(*loi);
  }
  Donnees d;
  std::unique_ptr<L> loi;
};

// The time step of the computations for the life of the object.
struct Pas
{
  explicit Pas(double dt) { pa.Modif_temps(0., dt); }
  ~Pas() { pa.Modif_temps(0., 0.); }
  Pas(const Pas&) = delete;
  Pas& operator=(const Pas&) = delete;
  ParaAlgoControle pa;
};

// A fresh point record of the law, made current.
struct Point
{
  explicit Point(Loi_comp_abstraite& loi) : rec(loi.New_et_Initialise()) { loi.IndiqueSaveResult(rec.get()); }
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec;
};

// Law restart record of case 1 (the law's part and the base's).
inline std::string Reprise(Loi_comp_abstraite& loi)
{
  std::ostringstream s;
  loi.Ecriture_base_info_loi(s, 1);
  return s.str();
}

// The copy of a law and of its point through the restart records: b reads the law record
// of case 1 of a (with the data of a), the new point of b the record of case 2 of pa.
template <class L>
Point Reprend(LoiLue<L>& a, const Point& pa, L& b)
{
  std::istringstream ent(Reprise(*a.loi));
  kvtest::CaptureCout([&] { b.Lecture_base_info_loi(ent, 1, a.d.refs, a.d.courbes, a.d.fonctions); });
  std::ostringstream s;
  pa.rec->Ecriture_base_info(s, 2);
  Point pb(b);
  std::istringstream ent_p(s.str());
  pb.rec->Lecture_base_info(ent_p, 2);
  return pb;
}

}  // namespace maxwell_essai

#endif
