#ifndef LOIWESSAI_H
#define LOIWESSAI_H

// A law of the W-potential family for the tests of the framework, its potential given in
// closed form in x = J_r(1) - 3, y = J_r(2) - 3:
//   W = c1 x + c2 y + c3 x^2 + c4 x y + c5 y^2 + W_v(type, K) [+ W_c(a, r)]
// with the framework's volumetric potential and stiffening term. No reading: the tests
// set its fields.

#include <iostream>

#include "laws/hyper_potentials/Hyper_W_gene_3D.h"

class LoiWEssai : public Hyper_W_gene_3D
{
 public:
  LoiWEssai() : Hyper_W_gene_3D(RIEN_COMP, CAT_MECANIQUE, 3, false) { nb_para_loi = 2; }
  LoiWEssai(const LoiWEssai&) = default;

  double c1 = 0.145, c2 = 0.0167, c3 = 0., c4 = 0., c5 = 0.;
  int type_potvol = 1;
  double K = 100.;
  bool avec_courbure = false;
  double a = 3.5, r = 1.24;
  int nb_appels_parametres = 0;
  void Met_sortie_post(int s) { sortie_post = s; }
  void Met_affichage(int n) { permet_affichage = n; }

  // dW/dx and dW/dy at (x, y).
  double W1(double x, double y) const { return c1 + 2. * c3 * x + c4 * y; }
  double W2(double x, double y) const { return c2 + c4 * x + 2. * c5 * y; }

  void LectureDonneesParticulieres(UtilLecture*, LesCourbes1D&, LesFonctions_nD&) override {}
  void Affiche() const override { std::cout << "\n loi essai W c1= " << c1 << " c2= " << c2 << " "; }
  void Ecriture_base_info_loi(std::ostream&, int) override {}
  void Lecture_base_info_loi(std::istream&, int, LesReferences&, LesCourbes1D&, LesFonctions_nD&) override {}
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override { Info_commande_LoisDeComp_hyper3D(entreePrinc); }
  SaveResul* New_et_Initialise() override { return Nouveau_SaveResul(); }
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiWEssai(*this); }

 protected:
  const char* Nom_classe() const override { return "LoiWEssai"; }
  void Parametres_actuels() override { ++nb_appels_parametres; }
  void Para_loi_actuels(Vecteur& p) const override
  {
    p(1) = c1;
    p(2) = K;
  }
  void Potentiel_et_var(int ordre, DeriveesW& w) override
  {
    const double x = J_r(1) - 3., y = J_r(2) - 3.;
    w.W = c1 * x + c2 * y + c3 * x * x + c4 * x * y + c5 * y * y;
    w.W_energie = w.W;
    w.W1 = W1(x, y);
    w.W2 = W2(x, y);
    if (ordre > 1)
    {
      w.W11 = 2. * c3;
      w.W12 = c4;
      w.W22 = 2. * c5;
    }
    Ajoute_volumique(Potentiel_volumique(type_potvol, K, V), w);
    if (avec_courbure)
      Ajoute_courbure(Potentiel_courbure(a, r, J_r(1), V), true, w);
  }
};

#endif
