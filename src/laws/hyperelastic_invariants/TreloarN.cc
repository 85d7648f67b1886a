/*
 * Defines a compressible hyperelastic law by two coefficients, K for the volume change and C for
 * the isochoric part, and gives its potential with the first and second derivatives with respect
 * to V, s and I. The coefficients come from the data or from a restart record and are used as they
 * stand in each evaluation. Potentiel_et_var takes the value and the first derivatives from
 * Potentiel and adds the second ones, so both must keep the same a, b, L and beta.
 */
#include "laws/hyperelastic_invariants/TreloarN.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "laws/framework/VerifCoefLoi.h"

TreloarN::TreloarN() : Hyper3DN(TRELOAR, CAT_MECANIQUE) {}

// ------------------------------------------------------------------ reading, printing

void TreloarN::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D&, LesFonctions_nD& lesFonctionsnD)
{
  *entreePrinc->flot_donnee >> K >> C;
  if (entreePrinc->flot_donnee->fail())
  {
    std::cout << "\n erreur en lecture des parametres K et C de la loi " << Nom_comp(Id_comport());
    entreePrinc->MessageBuffer("**erreur en lecture des parametres de la loi TRELOAR**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // the bulk modulus and the shear coefficient (one of them may be 0, not both: TestComplet)
  VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "K", K, VerifCoefLoi::POSITIF_OU_NUL);
  VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "C", C, VerifCoefLoi::POSITIF_OU_NUL);
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport());
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void TreloarN::Affiche() const
{
  std::cout << " \n loi de comportement 3D hyperélastique isotrope de Treloar  : " << Nom_comp(Id_comport())
            << " paramètres : \n";
  std::cout << " K= " << K << " ; C = " << C << std::endl;
  Affiche_don_classe_abstraite();
}

void TreloarN::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    sort << "\n# .......  loi de comportement 3D hyperélastique isotrope de Treloar  ........"
         << "\n#-------------------------"
         << "\n#     K      |     C     |"
         << "\n#-------------------------"
         << "\n     160000        150     " << std::endl;
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

int TreloarN::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // Both at 0 is also the state left by the constructor, so this catches parameters that were
  // never read. With K = 0 alone the isochoric term remains, with C = 0 alone the volumetric one.
  if (K == 0. && C == 0.)
  {
    std::cout << " \n Les paramètres ne sont pas défini pour  la loi " << Nom_comp(Id_comport()) << std::endl;
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void TreloarN::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    // the keyword is written without a blank of its own: the separator comes first
    sort << " TRELOAR" << "  compressibilite " << K << " coef Treloar " << C;
  }
  Ecriture_don_base_info(sort, cas);
}

void TreloarN::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                                     LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // Two words are skipped before each value: TRELOAR and compressibilite, then coef and Treloar.
    // Another number of words in Ecriture_base_info_loi would shift the reading.
    ent >> mot >> mot >> K >> mot >> mot >> C;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ potential

void TreloarN::Potentiel(double& J0, double& I, double& V, double& s, double& W, double& W_V, double& W_s,
                         double& W_I)
{
  // V must be strictly positive for the logarithm. At rest, V = 1 and I = s = 0 give a = b = 1, L
  // = 0 and beta = 3, hence W = 0, W_V = 4 J0 C and W_s = W_I = -4 J0 C.
  const double b = std::cbrt(V), a = V * b, L = std::log(V);
  const double beta = (4. / 3.) * I * I + 3. - 4. * I - 4. * s;
  W = J0 * (K * V * L * L / 2. + C * (beta * a - 3.));
  W_V = J0 * (K * (L + L * L / 2.) + (4. / 3.) * C * beta * b);
  W_s = -4. * J0 * C * a;
  W_I = (8. / 3. * I - 4.) * J0 * C * a;
}

// W_II is the second derivative with respect to I; the argument that the header calls II is s
// here.
void TreloarN::Potentiel_et_var(double& J0, double& I, double& V, double& s, double& W, double& W_V, double& W_s,
                                double& W_I, double& W_VV, double& W_ss, double& W_II, double& W_Vs, double& W_VI,
                                double& W_sI)
{
  Potentiel(J0, I, V, s, W, W_V, W_s, W_I);
  const double b = std::cbrt(V), a = V * b, L = std::log(V);
  const double beta = (4. / 3.) * I * I + 3. - 4. * I - 4. * s;
  // Derivative of W_V: L + L^2 / 2 gives (1 + L) / V, and b gives 1 / (3 b^2), which turns the
  // factor 4/3 into 4/9.
  W_VV = J0 * (K * (1. + L) / V + (4. / 9.) * C * beta / (b * b));
  // beta is linear in s and has no term mixing s and I, so W_ss and W_sI vanish.
  W_ss = 0.;
  W_II = (8. / 3.) * J0 * C * a;
  W_Vs = -(16. / 3.) * J0 * C * b;
  W_VI = (4. / 3.) * (8. / 3. * I - 4.) * J0 * C * b;
  W_sI = 0.;
}
