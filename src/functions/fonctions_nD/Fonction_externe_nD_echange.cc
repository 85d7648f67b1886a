// Pipes and evaluation of Fonction_externe_nD.

#include <cmath>
#include <iostream>

#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/fonctions_nD/Fonction_externe_nD.h"

// The stem of the names is tested before either tube is touched. The send pipe is prepared before
// the reception pipe, so a refusal of the second stops the run when the first has already been
// prepared.
void Fonction_externe_nD::InitialisationPipesNommes()
{
  if (!tubes_admissibles)
  {
    std::cout << "\n *** erreur : le nom " << Racine_tubes() << " de la fonction externe " << nom_ref
              << " ne peut pas former le nom de ses tubes nommes (caracteres admis: A-Z a-z 0-9 _ . -, "
              << "sans .. au debut) "
              << "\n Fonction_externe_nD::InitialisationPipesNommes() ";
    Sortie(1);
  }
  // Index 0 is the send pipe and index 1 the reception pipe. The error messages and the trace
  // below choose their wording by that index, so the order in this table matters.
  Tube_nomme* tubes[2] = {&envoi, &reception};
  for (int i = 0; i < 2; ++i)
  {
    const Tube_nomme::Preparation prep = tubes[i]->Preparer();
    if (prep == Tube_nomme::TUBE_REFUSE)
    {
      if (i == 0)
        std::cout << "\n *** erreur en creation du tube nomme: " << tubes[i]->Chemin()
                  << ", de sortie d'korvel pour la ";
      else
        std::cout << "\n *** erreur en creation du tobe nomme: " << tubes[i]->Chemin()
                  << ", de lecture d'korvel pour la ";
      std::cout << " fonction externe " << nom_ref << "\n " << tubes[i]->Erreur()
                << "\n Fonction_externe_nD::InitialisationPipesNommes() "
                << "\n *** erreur inconnue lors de l'initialisation des pipes I/O pour la "
                << " fonction externe " << nom_ref << "\n Fonction_externe_nD::InitialisationPipesNommes() ";
      Sortie(1);
    }
    if (ParaGlob::NiveauImpression() > 3 || permet_affichage > 0)
    {
      std::cout << (prep == Tube_nomme::TUBE_CREE ? "\n creation du pipe nomme: " : "\n utilisation du pipe nomme: ")
                << tubes[i]->Chemin() << " pour la " << " fonction externe " << nom_ref;
      // The argument tables are the same for both pipes, so they are printed on the first turn
      // only.
      if (i == 0 && permet_affichage > 5)
      {
        std::cout << "\n ---- Fonction_externe_nD " << nom_ref;
        Affiche_arguments();
      }
    }
  }
}

// Fills the record t_car_x_n from tab_fVal and hands it to the send pipe. The counts are not
// checked here: Echange has already bounded them, and that must stay true for any new caller.
void Fonction_externe_nD::EcritureDonneesPipe()
{
  if (permet_affichage > 5)
    std::cout << "\n kvpp: ouverture du tube en ecriture, ecriture  sur le tube:  " << envoi.Chemin() << std::endl;
  const int n = tab_fVal.Taille();
  // The two integers tell the outside program how many reals it receives and how many it must
  // return: 4 parameters and 2 return values give 4, then 2.
  t_car_x_n.Change_entier(1, n);
  t_car_x_n.Change_entier(2, valeurs_retour.Taille());
  for (int i = 1; i <= n; ++i)
    t_car_x_n.Change_reel(i, tab_fVal(i));
  // The length depends on n, so the request grows with the number of parameters instead of always
  // having the size of the full record.
  if (!envoi.Ecrire(t_car_x_n.Octets(), Tab_car_double_int::Taille_enreg(n)))
  {
    std::cout << "\n *** erreur en ecriture des parametre de la fonction externe " << nom_ref << "\n "
              << envoi.Erreur();
    Affiche(permet_affichage);
    throw ErrCalculFct_nD();
  }
  if (permet_affichage > 2)
  {
    std::cout << "\n ecriture de " << n << " reels ";
    if (permet_affichage > 3)
      for (int i = 1; i <= n; ++i)
        std::cout << "\n variable " << i << "= " << tab_fVal(i);
  }
  if (permet_affichage > 7)
    std::cout << "\n KVpp: fermeture du tube en ecriture: " << envoi.Chemin() << std::endl;
}

// The reply lands in the same record as the request and overwrites it; tab_fVal still holds the
// parameters for later messages. valeurs_retour only gives the number of reals to read and is not
// modified here.
void Fonction_externe_nD::LectureResultatsPipe()
{
  if (permet_affichage > 5)
    std::cout << "\n kvpp:  ouverture du tube en lecture, lecture sur le tube: " << reception.Chemin() << std::endl;
  const int m = valeurs_retour.Taille();
  if (!reception.Lire(t_car_x_n.Octets(), Tab_car_double_int::Taille_enreg(m)))
  {
    std::cout << "\n *** erreur en lecture des resultats de la fonction externe " << nom_ref << "\n "
              << reception.Erreur();
    Affiche(permet_affichage);
    throw ErrCalculFct_nD();
  }
  if (permet_affichage > 2)
  {
    std::cout << "\n lecture de " << t_car_x_n.Entier(2) << " reels ";
    if (permet_affichage > 3)
      for (int j = 1; j <= m; ++j)
        std::cout << "\n resultat " << j << "= " << t_car_x_n.Reel(j);
    std::cout << "\n KVpp: fermeture du tube en lecture: " << reception.Chemin() << std::endl;
  }
}

Tableau<double>* Fonction_externe_nD::Echange(const char* entree)
{
  const int n = tab_fVal.Taille();
  const int m = valeurs_retour.Taille();
  // Both counts index the record, so they are bounded before anything is written to it. Zero
  // parameters are accepted, zero return values are not.
  if (n > Tab_car_double_int::nb_reels_maxi || m < 1 || m > Tab_car_double_int::nb_reels_maxi)
  {
    std::cout << "\n *** la fonction externe " << nom_ref << " a " << n << " parametres d'appel et " << m
              << " valeurs de retour, alors que l'enregistrement d'echange en contient au plus "
              << Tab_car_double_int::nb_reels_maxi << " (et au moins 1 valeur de retour) " << entree;
    throw ErrCalculFct_nD();
  }
  if (!tubes_admissibles)
  {
    std::cout << "\n *** le nom " << Racine_tubes() << " de la fonction externe " << nom_ref
              << " ne peut pas former le nom de ses tubes nommes " << entree;
    throw ErrCalculFct_nD();
  }
  // The write must come first, because the reply answers this request and both use one record. A
  // failed write throws, so the process never goes on to wait for a reply to a request that was
  // not sent.
  EcritureDonneesPipe();
  LectureResultatsPipe();
  // One sum tests the whole reply, since a NaN or an infinity in any term makes s non-finite. A
  // reply (1, -2) gives 3 and is taken; (1, NaN) gives NaN and is refused before valeurs_retour
  // changes.
  double s = 0.;
  for (int j = 1; j <= m; ++j)
    s += std::fabs(t_car_x_n.Reel(j));
  if (!std::isfinite(s))
  {
    std::cout << "\n probleme dans le calcul de la fonction  " << nom_ref
              << " on obtient en norme euclidienne: " << s << entree << "\n parametres d'appel: ";
    for (int k = 1; k <= n; ++k)
      std::cout << " para(" << k << ")= " << tab_fVal(k);
    std::cout << "\n >>> arbre d'appel : fonction this : ";
    Affiche(5);
    std::cout << std::endl;
    throw ErrCalculFct_nD();
  }
  // only a whole reply of finite values replaces the previous values
  for (int j = 1; j <= m; ++j)
    valeurs_retour(j) = t_car_x_n.Reel(j);
  return &valeurs_retour;
}

Tableau<double>* Fonction_externe_nD::Valeur_FnD_interne(Tableau<double>* xi)
{
  static const char* const entree = "\n Fonction_externe_nD::Valeur_FnD_interne(...";
  try
  {
    // A null xi counts as zero arguments, which suits a function that depends on global quantities
    // alone.
    const int a = (xi != nullptr) ? xi->Taille() : 0;
    const int nb_glob = enu_variables_globale.Taille() + nom_variables_globales.Taille();
    if (a + nb_glob != tab_fVal.Taille())
    {
      std::cout << "\n *** pb de dimensions d'argument non coherentes !! "
                << " taille_xi " << a << ", tab_fVal.Taille()= " << tab_fVal.Taille()
                << " enu_variables_globale.Taille()= " << enu_variables_globale
                << "\n Fonction_externe_nD::Valeur_FnD(..." << std::endl;
      Affiche(0);
      throw ErrCalculFct_nD();
    }
    // The locals come first and the globals follow from rank a + 1. With two arguments and one
    // global, tab_fVal(3) receives val_glob(1).
    for (int i = 1; i <= a; ++i)
      tab_fVal(i) = (*xi)(i);
    if (nb_glob > 0)
    {
      Recup_Grandeurs_globales();
      for (int k = 1; k <= nb_glob; ++k)
        tab_fVal(a + k) = val_glob(k);
    }
    // The pointer returned designates a member of this object, so the next successful evaluation
    // overwrites the values the caller sees through it.
    return Echange(entree);
  }
  catch (...)
  {
    // This handler also receives the ErrCalculFct_nD thrown inside the block. Past this call, each
    // failure adds the general message to its own and leaves as ErrCalculFct_nD.
    RelanceSiSortie(false);
    std::cout << "\n ** erreur non determinee dans l'appel de la fonction " << nom_ref;
    Affiche(0);
    std::cout << entree << std::endl;
    throw ErrCalculFct_nD();
  }
}

Tableau<double>* Fonction_externe_nD::Valeur_pour_variables_globales_interne()
{
  static const char* const entree = "\n Fonction_externe_nD::Valeur_pour_variables_globales_interne(...";
  try
  {
    // nothing is sent when the caller cannot supply the local arguments
    if (nom_variables.Taille() > 0)
    {
      std::cout << "\n *** erreur d'appel de fonction nD, on ne devrait pas avoir de variables autre que globales !! "
                << entree << std::endl;
      throw ErrCalculFct_nD();
    }
    // Without local arguments the globals alone must fill tab_fVal; a difference means the tables
    // changed after it was sized.
    const int nb_glob = enu_variables_globale.Taille() + nom_variables_globales.Taille();
    if (nb_glob != tab_fVal.Taille())
    {
      std::cout << "\n *** pb de dimensions d'argument non coherentes !! "
                << " taille_xi " << 0 << ", tab_fVal.Taille()= " << tab_fVal.Taille()
                << " enu_variables_globale.Taille()= " << enu_variables_globale << entree << std::endl;
      Affiche(0);
      throw ErrCalculFct_nD();
    }
    // The globals start at rank 1 here, because no local argument precedes them.
    if (nb_glob > 0)
    {
      Recup_Grandeurs_globales();
      for (int k = 1; k <= nb_glob; ++k)
        tab_fVal(k) = val_glob(k);
    }
    return Echange(entree);
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n ** erreur non determinee dans l'appel de la fonction " << nom_ref;
    Affiche(0);
    std::cout << entree << std::endl;
    throw ErrCalculFct_nD();
  }
}
