// Waiting for the CPU-time accounting (its own file replaces this one, which its author
// deletes): until then the report stops the run with a message; stopping the counters is
// harmless and done.
#include "algorithms/Algori.h"

#include "frame/Verif.h"

void Algori::Sortie_temps_cpu(const LesCondLim&, const Charge&, const LesContacts&)
{
  KV_ARRET("\n *** Algori::Sortie_temps_cpu : non disponible dans cette version \n");
}

void Algori::Arret_du_comptage_CPU()
{
  for (Temps_CPU_KVpp* t : {&tempsInitialisation, &tempsMiseAjourAlgo, &tempsCalEquilibre, &tempsRaidSmEner,
                            &tempsSecondMembreEnerg, &tempsResolSystemLineaire, &tempsSauvegarde,
                            &tempsSortieFilCalcul, &tempsRaidSmEnerContact, &tempsSecondMembreEnergContact,
                            &temps_CL, &temps_CLL, &temps_lois_comportement, &temps_metrique_K_SM,
                            &temps_chargement, &temps_rech_contact, &tempsCalMasse, &tempsCalViscoNum})
    t->Arret_du_comptage();
}
