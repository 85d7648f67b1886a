/*
 * Carries the elastic and hardening data of a Prandtl-Reuss law from the input file, through a
 * completeness test, to the printout and the restart record, and checks the entry and the outcome
 * of a stress computation. Reading stops at the first malformed record by throwing
 * ErrNouvelleDonnee, while TestComplet reports each missing or out-of-range item and returns 0.
 * The restart writer and reader go through the same items in the same order, so a change to one
 * needs the same change in the other. The checks at the end hold no state: they stop or throw on
 * bad sizes or on a return that did not converge.
 */
#include "laws/plasticity/Prandtl_Reuss_commun.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/framework/VerifCoefLoi.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur.h"

// E, nu and the curve keep their unset values here, which is how TestComplet recognises a law that
// was not read. The tolerance comes from the derived law.
Prandtl_Reuss_commun::Prandtl_Reuss_commun(Enum_comp id, int dimension, double tolerance)
    : Loi_comp_abstraite(id, CAT_MECANIQUE, dimension), tolerance_algorithme(tolerance)
{
}

void Prandtl_Reuss_commun::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                       LesFonctions_nD& lesFonctionsnD)
{
  // Ends in a throw, so the code after a call to erreur runs on a valid record without needing an
  // else.
  auto erreur = [&](const char* m1, const char* m2) {
    std::cout << m1 << m2 << "\n " << Nom_classe() << "::LectureDonneesParticulieres  "
              << "(UtilLecture * entreePrinc) " << std::endl;
    throw UtilLecture::ErrNouvelleDonnee(-1);
  };
  // Searches the whole filtered record without consuming the stream, so both keywords can be
  // checked before the first word is extracted.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  if (!contient("E="))
    erreur("\n erreur en lecture du module d'young ", " on attendait la chaine : E= ");
  if (!contient("nu="))
    erreur("\n erreur en lecture du coefficient de poisson ", " on attendait la chaine : nu= ");
  std::string mot;
  *entreePrinc->flot_donnee >> mot;
  // The values are taken by position, E first and then nu: on "E= 210000 nu= 0.3" the first word
  // extracted is "E=" and, once its value is read, the next is "nu=".
  E = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), mot, VerifCoefLoi::STRICTEMENT_POSITIF);
  *entreePrinc->flot_donnee >> mot;
  nu = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), mot, VerifCoefLoi::FINI);  // its range: TestComplet
  // The end of the record is checked before NouvelleDonnee replaces it with the next one.
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport());
  entreePrinc->NouvelleDonnee();
  if (!contient("loi_ecrouissage"))
    erreur("\n erreur en lecture de la loi d'écrouissage ", " on attendait la chaine : loi_ecrouissage");
  *entreePrinc->flot_donnee >> mot;
  // A curve defined in place becomes owned by f_ecrouissage, while one taken from lesCourbes1D
  // stays with the registry.
  f_ecrouissage.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de loi_ecrouissage");
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Prandtl_Reuss_commun::Affiche() const
{
  std::cout << Titre_affiche() << " \n E= " << E << " nu= " << nu << " \n loi_ecrouissage ";
  // The curve is empty until it is read or set, and a law in that state can still be printed.
  if (f_ecrouissage)
    f_ecrouissage->Affiche();
  Affiche_don_classe_abstraite();
}

void Prandtl_Reuss_commun::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  // A null stream skips the template of this law, but the common part below is still called.
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    GardePrecision garde(sort, 6);
    sort << Titre_aide() << "\n#    module d'young :   coefficient de poisson "
         << "\n E= " << E << " nu= " << nu
         << "\n# on doit maintenant definir le nom d'une courbe 1D deja defini au debut du fichier .info,"
         << "\n#  qui donnera  la courbe d'ecrouissabe sigmabarre = f(epsilonbarre): par exemple "
         << "\n# fonction1 ou alors a la suite definir directement la courbe (cf. def de courbe) "
         << "\n# sans un nom de reference " << std::endl;
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Prandtl_Reuss_commun::TestComplet()
{
  // The result of the base class is the starting point. The tests below can lower it to 0 but not
  // raise it, and none returns early, so one call prints all the reasons.
  int ret = LoiAbstraiteGeneral::TestComplet();
  const std::string nom = Nom_comp(Id_comport());
  // The exact comparison holds because 0 is the initial value of E and not the result of a
  // computation.
  if (E == 0.)
  {
    std::cout << " \n le module d'young n'est pas défini pour  la loi " << nom << "\n";
    ret = 0;
  }
  // The unset value -2 lies outside (-1, 0.5), so it is tested first to get its own message. The
  // range test that follows is written as a negation so that a NaN is refused too.
  if (nu == -2.)
  {
    std::cout << " \n le coefficient de poisson n'est pas défini pour  la loi " << nom << "\n";
    ret = 0;
  }
  else if (!(nu > -1. && nu < 0.5))
  {
    // 0.5 makes the bulk modulus infinite, -1 the shear modulus
    std::cout << " \n le coefficient de poisson " << nu << " doit etre strictement compris entre -1 et 0.5"
              << " pour  la loi " << nom << "\n";
    ret = 0;
  }
  if (!f_ecrouissage)
  {
    std::cout << " \n la fonction d'écrouissage n'est pas défini pour  la loi " << nom << "\n";
    ret = 0;
  }
  return ret;
}

void Prandtl_Reuss_commun::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The material data belong to case 1; for another value of cas the record holds just the common
  // part.
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    // Each label is read back as a single word, so it must contain no blank.
    sort << "  module_d'young " << E << " nu " << nu << " \n f_ecrouissage ";
    LesCourbes1D::Ecriture_pour_base_info(sort, cas, f_ecrouissage.get());
    sort << "\n tolerance_algorithme " << tolerance_algorithme << " nb_boucle_maxi " << nb_boucle_maxi << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

void Prandtl_Reuss_commun::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                                 LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // The three labels are skipped as words, and the last one stays in mot. Checking it also
    // reveals a shift earlier in the record.
    ent >> mot >> E >> mot >> nu >> mot;
    KV_VERIF(mot == "f_ecrouissage", "\n erreur en lecture de la fonction d'ecrouissage, on attendait f_ecrouissage et on a lue "
                                         << mot << "\n " << Nom_classe() << "::Lecture_base_info_loi(...");
    // The argument is evaluated first: Relache gives up the curve held so far, then Change
    // installs the one the reader returns.
    f_ecrouissage.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, f_ecrouissage.Relache()));
    // Both controls of the return are restored, so the record replaces the tolerance given to the
    // constructor.
    ent >> mot >> tolerance_algorithme >> mot >> nb_boucle_maxi;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

void Prandtl_Reuss_commun::Avertissements(bool converge, double lambda, const char* ou) const
{
  if (!converge)
  {
    // a return off the yield surface is not a stress of this law: the point fails
    std::cout << "\n attention non convergence sur la plasticité " << std::endl;
    throw ErrNonConvergence_loiDeComportement();
  }
  // Reached after convergence only. A negative multiplier is printed and the computation goes on,
  // unlike the failure above.
  if (lambda < 0.)
    std::cout << "\n *** erreur : lambda plastique négatif " << "\n " << Nom_classe() << "::" << ou << " (.. ";
}

void Prandtl_Reuss_commun::AfficheDataSpecif(std::ostream& sort, SaveResul* s) const
{
  // A point without saved results prints nothing.
  if (s != nullptr)
    sort << "\n def_plastique_cumulee= " << s->Deformation_plastique() << " ";
}

// As the release sits in a destructor, it also happens when an exception such as the one from
// Avertissements leaves the scope.
Prandtl_Reuss_commun::Liberation::~Liberation() { LibereTenseur(); }

void Prandtl_Reuss_commun::Verifie_sigma(int n, const TenseurBB& epsBB, const DdlElement& tab_ddl,
                                         int nb_d_gijBB) const
{
  if (epsBB.Dimension() != n)
    KV_ARRET("\nErreur : la dimension devrait etre " << n << " !\n"
             << " " << Nom_classe() << "::Calcul_SigmaHH\n");
  if (tab_ddl.NbDdl() != nb_d_gijBB)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
             << " " << Nom_classe() << "::Calcul_SigmaHH\n");
}

int Prandtl_Reuss_commun::Verifie_dsigma(int n, const TenseurBB& epsBB, const DdlElement& tab_ddl,
                                         const Tableau<TenseurBB*>& d_epsBB, const Tableau<TenseurBB*>& d_gijBB_tdt,
                                         const Tableau<TenseurHH*>& d_gijHH_tdt,
                                         const Tableau<TenseurHH*>& d_sigHH) const
{
  if (epsBB.Dimension() != n)
    KV_ARRET("\nErreur : la dimension devrait etre " << n << " !\n"
             << " " << Nom_classe() << "::Calcul_DsigmaHH_tdt\n");
  // The metric variations set the reference length. With 24 of them, tab_ddl must hold exactly 24
  // ddl, while the other three tables may be longer but not shorter.
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " " << Nom_classe() << "::Calcul_DsigmaHH_tdt\n");
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n " << Nom_classe() << "::Calcul_DsigmaHH_tdt\n");
  return nbddl;
}
