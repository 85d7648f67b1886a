#ifndef BIELTHERMIESSAI_H
#define BIELTHERMIESSAI_H

// Thermal bars under test: the kind's prototype kept for the test program, isotropic
// thermal laws read from a block (constant conductivity, or a curve of temperature), a
// rod of bars made by the factory on nodes of their own along a direction of the space,
// and its assembly into a band system (residual, tangent, capacity) with imposed end
// temperatures, solved by a band solver (symmetric, or LAPACK's general band one).

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PointThermique.h"
#include "Resolin/MatBand.h"
#include "Resolin/MatLapack.h"
#include "Resolin/Mat_pleine.h"
#include "assembly/Assemblage.h"
#include "blocks/Bloc.h"
#include "conditions/CondLim.h"
#include "control/ParaAlgoControle.h"
#include "elements/thermal/BielletteThermi.h"
#include "enums/Enum_calcul_masse.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "laws/thermal/Loi_iso_thermo.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

namespace bielthermitest {

// A 3D space for the test, unless one is already set.
struct Espace3
{
  Espace3() : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr) {}
  std::unique_ptr<ParaGlob> para;
};

// The kind's first instance, as the program builds it before any mesh (it only counts);
// kept until the end of the test program.
inline BielletteThermi& Prototype()
{
  static std::unique_ptr<BielletteThermi> proto;
  if (proto == nullptr) proto = std::make_unique<BielletteThermi>();
  return *proto;
}

// An isotropic thermal law of conductivity lambda0 (1 + beta T): a constant when beta is 0,
// else a polynomial curve of temperature.
struct LoiThermique
{
  Loi_iso_thermo loi;
  std::unique_ptr<thermotest::Bloc> bloc;
  LoiThermique(double lambda0, double beta = 0.)
  {
    std::ostringstream l;
    l.precision(17);
    if (beta == 0.) {
      l << "alphaT= 0. lambda= " << lambda0 << " cp= 1.\nfin_thermique_isotrope\nsuite\n";
      bloc = std::make_unique<thermotest::Bloc>(l.str());
    }
    else {
      std::ostringstream c;
      c.precision(17);
      c << "courbe_lambda COURBEPOLYNOMIALE\n debut_coef= " << lambda0 << " " << lambda0 * beta << " fin_coef\n";
      l << "alphaT= 0. lambda= lambda_thermo_dependant_ courbe_lambda\n cp= 1.\nfin_thermique_isotrope\nsuite\n";
      bloc = std::make_unique<thermotest::Bloc>(l.str(), c.str());
    }
    kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(bloc->lecteur(), bloc->courbes, bloc->fonctions); });
  }
};

inline BlocGen Bloc1(const char* mot, double val)
{
  BlocGen b(1, 1);
  b.Change_nom(1, mot);
  b.Change_val(1, val);
  return b;
}

// A new bar of the factory (mesh 1, number num).
inline std::unique_ptr<BielletteThermi> Nouvelle(int num)
{
  Prototype();
  Element* e = Element::Choix_element(1, num, POUT, BIE1, THERMIQUE, "");
  std::unique_ptr<BielletteThermi> b(dynamic_cast<BielletteThermi*>(e));
  if (b == nullptr) delete e;
  return b;
}

// n bars of section S and density rho from the origin along the unit vector e of the
// space, of total length L, on n + 1 nodes carrying TEMP (0 at t and t+dt) and whose
// positions do not move; every bar with the law.
struct Barreau
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::vector<std::unique_ptr<BielletteThermi>> barres;
  ParaAlgoControle pa;

  Barreau(int n, double L, const Coordonnee& e, double S, double rho, LoiAbstraiteGeneral& loi)
  {
    for (int k = 0; k <= n; k++) {
      const Coordonnee X = e * (L * k / n);
      // the positions out of service and fixed, as the bars give them
      const int dim = e.Dimension();
      Tableau<Ddl> ddl(dim + 1);
      for (int i = 1; i <= dim; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), HSFIXE);
      ddl(dim + 1) = Ddl(TEMP, 0., LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(k + 1, X, X, X, ddl, 1));
    }
    for (int k = 1; k <= n; k++) {
      barres.push_back(Nouvelle(k));
      BielletteThermi& b = *barres.back();
      b.Tab_noeud()(1) = noeuds[k - 1].get();
      b.Tab_noeud()(2) = noeuds[k].get();
      b.ConstTabDdl();
      BlocGen s = Bloc1("sections", S);
      b.Complete(s, nullptr);
      BlocGen m = Bloc1("masse_volumique", rho);
      b.Complete(m, nullptr);
      b.DefLoi(&loi);
    }
  }
  int NbNoeuds() const { return static_cast<int>(noeuds.size()); }
  // Temperatures of the nodes at t+dt (and at t).
  void Temperatures(const Vecteur& T, bool aussi_t = false)
  {
    for (int k = 1; k <= NbNoeuds(); k++) {
      noeuds[k - 1]->Change_val_tdt(TEMP, T(k));
      if (aussi_t) noeuds[k - 1]->Change_val_t(TEMP, T(k));
    }
  }
  Vecteur Temperatures_tdt() const
  {
    Vecteur T(NbNoeuds());
    for (int k = 1; k <= NbNoeuds(); k++) T(k) = noeuds[k - 1]->Valeur_tdt(TEMP);
    return T;
  }
  // The nodes numbered for assembly case 1, node k at position k.
  void Numerote()
  {
    for (int k = 1; k <= NbNoeuds(); k++) {
      Noeud& n = *noeuds[k - 1];
      n.InitNouveauCasAssemb(1);
      n.Enreg_ordre_variable_ddl_actives(1);
      n.ChangePosiAssemb(k - 1, 1);
    }
  }
  // Assembled residual and tangent of every bar at the current temperatures (the tangent
  // in full when it is not symmetric, as with a conductivity depending on temperature);
  // the capacity matrix of kind type divided by dt added to the tangent when dt > 0.
  void Assemble(Vecteur& R, Mat_abstraite& K, double dt = 0., Enum_calcul_masse type = MASSE_CONSISTANTE)
  {
    Assemblage as(Nb_assemb(1));
    const Assemblage_matrice assemble =
        K.Symetrie() ? &Assemblage::AssembMatSym : &Assemblage::AssembMatnonSym;
    R.Zero();
    K.Initialise(0.);
    for (auto& b : barres) {
      Element::ResRaid rr = b->Calcul_implicit(pa);
      as.AssemSM(R, *rr.res, b->TableauDdl(), b->Tab_noeud());
      (as.*assemble)(K, *rr.raid, b->TableauDdl(), b->Tab_noeud());
      if (dt > 0.) {
        Mat_pleine C = *b->CalculMatriceMasse(type);
        C *= 1. / dt;
        (as.*assemble)(K, C, b->TableauDdl(), b->Tab_noeud());
      }
    }
  }
  // Assembled capacity matrix times v, added to R.
  void Ajoute_capacite_fois(const Vecteur& v, Vecteur& R, double facteur)
  {
    for (auto& b : barres) {
      const Mat_pleine& C = *b->CalculMatriceMasse(MASSE_CONSISTANTE);
      for (int i = 1; i <= 2; i++) {
        const int gi = b->Tab_noeud()(i)->Num_noeud();
        for (int j = 1; j <= 2; j++) R(gi) += facteur * C(i, j) * v(b->Tab_noeud()(j)->Num_noeud());
      }
    }
  }
  // Solves K x = R with the increments of nodes 1 and NbNoeuds() imposed to d1 and d2.
  static void Resout(Mat_abstraite& K, Vecteur& R, int n, double d1, double d2)
  {
    CondLim cl;
    cl.Val_imposee_Mat(K, R, 1, d1, nullptr);
    cl.Val_imposee_Sm(R, 1, d1, nullptr);
    cl.Val_imposee_Mat(K, R, n, d2, nullptr);
    cl.Val_imposee_Sm(R, n, d2, nullptr);
    K.Resol_systID(R);
  }
};

}  // namespace bielthermitest

#endif
