/*
 * Ends the run by exception: Sortie prints a notice and throws, and a process-wide count of its
 * calls decides whether the exit can still be recovered. A dialogue that recovers from an error
 * builds an EtatSortie beforehand and calls Restaure afterwards, so that the count and the error
 * flag return to their earlier values. Catch-all handlers call RelanceSiSortie so that an exit is
 * not swallowed like an ordinary exception.
 */
#include "frame/Sortie.h"

#include <iostream>

#include "frame/ParaGlob.h"

namespace {
// Process-wide count of calls; reset only by Sortie_remise_a_zero.
int nombre_de_fois_ou_on_appel_sortie = 0;
// Raised by the first call with n > 0; lowered only by Sortie_remise_a_zero.
bool sortie_sur_erreur = false;
// Raised by Marque_arret_dans_l_increment; lowered only by Sortie_remise_a_zero.
bool arret_dans_l_increment = false;
}

int Nombre_appels_Sortie() { return nombre_de_fois_ou_on_appel_sortie; }

bool Sortie_sur_erreur() { return sortie_sur_erreur; }

void Marque_arret_dans_l_increment() { arret_dans_l_increment = true; }

bool Arret_dans_l_increment_marque() { return arret_dans_l_increment; }

void Sortie_remise_a_zero()
{
  nombre_de_fois_ou_on_appel_sortie = 0;
  sortie_sur_erreur = false;
  arret_dans_l_increment = false;
}

void Sortie(int n)
{
  const bool fr = ParaGlob::Francais();
  if (nombre_de_fois_ou_on_appel_sortie == 0)
    std::cout << (fr ? "\n passage dans la methode Sortie \n " : "\n call to the method Sortie  \n ");
  // Calls with n <= 0 are counted too: after Sortie(0), a Sortie(1) brings the count to 2 and
  // throws ErrSortieFinale, not ErrSortie.
  ++nombre_de_fois_ou_on_appel_sortie;

  if (n > 0)
  {
    sortie_sur_erreur = true;
    if (nombre_de_fois_ou_on_appel_sortie == 1)
    {
      std::cout.flush();
      throw ErrSortie();
    }
    std::cout << "\n *************************************************************** "
              << (fr ? "\n **                    arret apres une erreur                 ** "
                     : "\n **                    stop after an error                    ** ")
              << "\n ***************************************************************\n ";
    std::cout.flush();
    throw ErrSortieFinale();
  }
  std::cout << "\n *************************************************************** "
            << (fr ? "\n **                    fin du programme demande               ** "
                   : "\n **                    stop after a call to stop              ** ")
            << "\n ***************************************************************\n\n ";
  std::cout.flush();
  throw ErrSortieFinale();
}

void SortieMotInattendu(const std::string& lu, const char* attendu)
{
  if (ParaGlob::Francais())
    std::cout << "\n *** erreur en lecture: on attendait le mot cle " << attendu << " et on a lu: "
              << (lu.empty() ? std::string("rien") : lu) << std::endl;
  else
    std::cout << "\n *** reading error: the keyword " << attendu << " was expected and "
              << (lu.empty() ? std::string("nothing") : lu) << " was read" << std::endl;
  Sortie(1);
}

void RelanceSiSortie(bool laisser_ErrSortie)
{
  try
  {
    // Rethrowing the current exception lets the handlers below sort it by type. With no exception
    // being handled, this statement would terminate the program.
    throw;
  }
  catch (ErrSortieFinale&)
  {
    throw;
  }
  catch (ErrSortie&)
  {
    if (laisser_ErrSortie)
      throw;
  }
  catch (...)
  {
  }
}

EtatSortie::EtatSortie() : nombre_appels_(nombre_de_fois_ou_on_appel_sortie), sur_erreur_(sortie_sur_erreur) {}

void EtatSortie::Restaure() const
{
  // With 0 saved, a recovered error raises the count to 1 and this puts back 0, so the next error
  // throws ErrSortie again. The increment mark is not restored.
  nombre_de_fois_ou_on_appel_sortie = nombre_appels_;
  sortie_sur_erreur = sur_erreur_;
}
