// The Mooney-Rivlin 3D law at a point: coefficients in force, potential and its
// derivatives (the framework assembles the stress and the tangent), equivalent modulus.

#include <cmath>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/hyper_potentials/MooneyRivlin3D.h"

// The factor is component 1 of what the function returns. liste_save must already hold its one
// entry, since front() on an empty list is undefined.
double MooneyRivlin3D::Facteur_nD(Fonction_nD* f, double valeur)
{
  liste_save.front() = saveResul_en_cours;
  const Tableau<double>& v = *Loi_comp_Valeur_FnD_Evoluee(f, 1, impli_en_cours, expli_en_cours, umat_cont_en_cours,
                                                          nullptr, nullptr, &liste_save);
  // Stops here with the function's name in the message; the check at the end of Parametres_actuels
  // could only say that some coefficient is not finite.
  if (!std::isfinite(v(1)))
    Echec_numerique("la fonction nD " + f->NomFonction() + " donne une valeur qui n'est pas un nombre fini");
  return valeur * v(1);
}

void MooneyRivlin3D::Parametres_actuels()
{
  const int affichage = Permet_affichage();
  // Each call starts again from the values as read, so the nD factors do not build up: with K =
  // 100 and a factor of 2, every call gives 200.
  K_actuel = K;
  C01_actuel = C01;
  C10_actuel = C10;
  const double T = temperature != nullptr ? *temperature : temperature_tdt;
  const auto courbe = [&](Courbe1D* c, double& valeur, const char* titre) {
    if (c == nullptr)
      return;
    valeur = c->Valeur(T);
    if (affichage > 4)
      std::cout << titre << valeur << " ";
  };
  courbe(C01_temperature.get(), C01_actuel, "\n C01(T)= ");
  courbe(C10_temperature.get(), C10_actuel, "\n C10(T)= ");
  courbe(K_temperature.get(), K_actuel, "\n K(T)= ");
  // Unlike the three coefficients above, a and r have no separate current value: the curve
  // overwrites the member itself, which then keeps the value found at the last temperature.
  if (avec_courbure)
  {
    courbe(a_temperature.get(), a_courbure, "\n a_courbure(T)=");
    courbe(r_temperature.get(), r_courbure, "\n r_courbure(T)=");
  }
  // The factors come after the curves because they multiply the value at the current temperature,
  // not the constant that was read.
  if (K_nD)
    K_actuel = Facteur_nD(K_nD.get(), K_actuel);
  if (C01_nD)
    C01_actuel = Facteur_nD(C01_nD.get(), C01_actuel);
  if (C10_nD)
    C10_actuel = Facteur_nD(C10_nD.get(), C10_actuel);
  for (double x : {K_actuel, C01_actuel, C10_actuel})
    Verifie_fini(x, "un coefficient de la loi");
}

void MooneyRivlin3D::Para_loi_actuels(Vecteur& p) const
{
  p(1) = K_actuel;
  p(2) = C01_actuel;
  p(3) = C10_actuel;
}

void MooneyRivlin3D::Potentiel_et_var(int ordre, DeriveesW& w)
{
  const int affichage = Permet_affichage();
  W_d = C10_actuel * (J_r(1) - 3.) + C01_actuel * (J_r(2) - 3.);
  W_d_J1 = C10_actuel;
  W_d_J2 = C01_actuel;
  if (affichage > 4)
    std::cout << "\n MooneyRivlin3D::Potentiel_et_var2(..." << "\n W_d= " << W_d << ", W_d_J1= " << W_d_J1
              << ", W_d_J2= " << W_d_J2 << " ";
  // These are plain assignments, so they must come before Ajoute_volumique and Ajoute_courbure,
  // which add their parts to w.
  w.W = W_d;
  w.W_energie = W_d;
  w.W1 = W_d_J1;
  w.W2 = W_d_J2;
  const PotVolumique v = Potentiel_volumique(type_potvol, K_actuel, V);
  W_v = v.W_v;
  W_v_J3 = v.W_v_J3;
  W_v_J3J3 = v.W_v_J3J3;
  if (affichage > 4)
    std::cout << "\n W_v= " << W_v << ", W_v_J3= " << W_v_J3 << ", W_v_J3J3= " << W_v_J3J3 << ", K_s= " << v.K_s
              << " ";
  Ajoute_volumique(v, w);
  if (avec_courbure)
  {
    const PotCourbure c = Potentiel_courbure(a_courbure, r_courbure, J_r(1), V);
    W_c = c.W_c;
    W_c_J1 = c.W_c_J1;
    W_c_J3 = c.W_c_J3;
    W_c_J1_2 = c.W_c_J1_2;
    W_c_J3_2 = c.W_c_J3_2;
    W_c_J1_J3 = c.W_c_J1_J3;
    if (affichage > 4)
      std::cout << "\n W_c= " << W_c << ", W_c_J1= " << W_c_J1 << ", W_c_J3= " << W_c_J3 << ", W_c_J1_2= " << W_c_J1_2
                << ", W_c_J3_2= " << W_c_J3_2 << ", W_c_J1_J3= " << W_c_J1_J3;
    // the elastic energy reported is W_d + W_v; the stored potential includes W_c
    Ajoute_courbure(c, false, w);
  }
  else
    W_c = W_c_J1 = W_c_J3 = W_c_J1_2 = W_c_J3_2 = W_c_J1_J3 = 0.;
  (void)ordre;  // the second derivatives cost nothing more
}

double MooneyRivlin3D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  const double T = temperature != nullptr ? *temperature : temperature_tdt;
  const double c10 = C10_temperature ? C10_temperature->Valeur(T) : C10;
  const double c01 = C01_temperature ? C01_temperature->Valeur(T) : C01;
  return 6. * (c10 + c01);
}
