// Global vectors of the algorithm copied into typed quantities of the nodes, and the
// eighteen CPU-time counters: gathering, totals and the CPU report.

#include <fstream>
#include <iomanip>
#include <iostream>

#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"

// The eighteen counters in their fixed order.
Temps_CPU_KVpp& Algori::Compteur_CPU(int i)
{
  // The position in this table is the counter number used throughout: in lesTempsCpu, in the sums
  // and in the rows of the report. Moving an entry shifts them all. For example, 13 gives
  // temps_lois_comportement.
  static Temps_CPU_KVpp Algori::*const compteurs[18] = {
      &Algori::tempsInitialisation,     &Algori::tempsMiseAjourAlgo,
      &Algori::tempsCalEquilibre,       &Algori::tempsRaidSmEner,
      &Algori::tempsSecondMembreEnerg,  &Algori::tempsResolSystemLineaire,
      &Algori::tempsSauvegarde,         &Algori::tempsSortieFilCalcul,
      &Algori::tempsRaidSmEnerContact,  &Algori::tempsSecondMembreEnergContact,
      &Algori::temps_CL,                &Algori::temps_CLL,
      &Algori::temps_lois_comportement, &Algori::temps_metrique_K_SM,
      &Algori::temps_chargement,        &Algori::temps_rech_contact,
      &Algori::tempsCalMasse,           &Algori::tempsCalViscoNum};
  // Numbers start at 1 and are not checked, so i must lie between 1 and 18. The reference returned
  // is the member itself, so callers can stop or change it.
  return this->*compteurs[i - 1];
}

// Copies the source vector of the kind of tq into tq at the nodes; false for a kind
// that has no source vector.
bool Algori::Transfert_vecteur_global_aux_noeuds(const TypeQuelconque& tq, LesMaillages* lesMail)
{
  // The case is read from the principal assembly, which must exist by now;
  // Passage_aux_noeuds_grandeurs_globales tests this before it gets here.
  const Nb_assemb cas = assemblage_principal->Nb_cas_assemb();
  const Enum_ddl ddl = tq.Enum();
  switch (tq.EnuTypeQuelconque().EnumTQ())
  {
    case FORCE_GENE_EXT:
      lesMail->Quelconque_glob_vers_local(ddl, F_ext_tdt, tq, cas);
      return true;
    case FORCE_GENE_INT:
      lesMail->Quelconque_glob_vers_local(ddl, F_int_tdt, tq, cas);
      return true;
    case FORCE_GENE_TOT:
      // The total is rebuilt from the external and internal forces at each transfer, so it follows
      // their current values. F_tot_tdt is sized first to match the vector copied into it.
      F_tot_tdt.Change_taille(F_ext_tdt.Taille());
      F_tot_tdt = F_ext_tdt;
      F_tot_tdt += F_int_tdt;
      lesMail->Quelconque_glob_vers_local(ddl, F_tot_tdt, tq, cas);
      return true;
    case RESIDU_GLOBAL:
      lesMail->Quelconque_glob_vers_local(ddl, residu_global, tq, cas);
      return true;
    case DELTA_XI:
      lesMail->Quelconque_glob_vers_local(ddl, delta_X, tq, cas);
      return true;
    // An unknown kind is only reported by the return value; each caller prints its own message and
    // exits.
    default:
      return false;
  }
}

// Stops the phases that may be running before an error exit of a transfer.
void Algori::Arret_compteurs_avant_sortie()
{
  tempsCalEquilibre.Arret_du_comptage();
  tempsInitialisation.Arret_du_comptage();
  tempsMiseAjourAlgo.Arret_du_comptage();
  tempsSortieFilCalcul.Arret_du_comptage();
  tempsSauvegarde.Arret_du_comptage();
}

void Algori::Passage_aux_noeuds_grandeurs_globales(LesMaillages* lesMail)
{
  // no assembly: nothing was computed in this run (sub-types alone), no global vector exists
  if (assemblage_principal == nullptr)
    return;
  for (const TypeQuelconque& tq : liste_vecteurs_globaux)
  {
    // The quantity lives at the nodes where its degree of freedom is in service; none
    // of them: nothing more to transfer.
    const Enum_ddl ddl = tq.Enum();
    // The search over meshes and nodes stops at the first node where the dof is in service, as one
    // is enough.
    bool en_service = false;
    for (int i = 1; i <= lesMail->NbMaillage() && !en_service; ++i)
      for (int n = 1; n <= lesMail->Nombre_noeud(i) && !en_service; ++n)
      {
        const Noeud& noe = lesMail->Noeud_LesMaille(i, n);
        // Existence is tested first, so that the service state is asked only of a dof the node
        // has.
        en_service = noe.Existe_ici(ddl) && noe.En_service(ddl);
      }
    if (!en_service)
      return;
    if (!Transfert_vecteur_global_aux_noeuds(tq, lesMail))
    {
      std::cout << "\n ** erreur, pour l'instant le transfert depuis global vers noeud de "
                << tq.EnuTypeQuelconque().NomPlein() << " n'est pas implante ... le demander !! "
                << "\n Algori::Passage_aux_noeuds_grandeurs_globales(...";
      // The running phases are closed before the exit, which leaves their times complete.
      Arret_compteurs_avant_sortie();
      Sortie(1);
    }
  }
}

// Transfers one quantity chosen by the caller. Unlike the pass over the list, it looks neither for
// a null assembly nor for a dof in service, so the principal assembly must already be in place.
void Algori::Passage_aux_noeuds_grandeur_globale_particuliere(const TypeQuelconque& tq, LesMaillages* lesMail,
                                                              const Nb_assemb&)
{
  if (!Transfert_vecteur_global_aux_noeuds(tq, lesMail))
  {
    std::cout << "\n ** erreur, pour l'instant le transfert depuis global vers noeud de "
              << tq.EnuTypeQuelconque().NomPlein() << " n'est pas implante ... le demander !! "
              << "\n Algori::Passage_aux_noeuds_grandeur_globale(...";
    Arret_compteurs_avant_sortie();
    Sortie(1);
  }
}

void Algori::Forces_t_aux_noeuds(LesMaillages* lesMail, Vecteur& f_int_glob, Vecteur& f_ext_glob)
{
  // the two quantities built once per dimension: the transfer runs at every step
  const int dim = ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0);
  // The value -1 matches no dimension, so the first call builds both quantities. They are static,
  // hence shared by all algorithm objects, and are rebuilt only when the dimension changes. An
  // axisymmetric calculation in dimension 3 gets 2 components.
  static int dim_faite = -1;
  static TypeQuelconque f_int, f_ext;
  if (dim != dim_faite)
  {
    const Grandeur_coordonnee g(Coordonnee{dim});
    f_int = TypeQuelconque(FORCE_GENE_INT_t, X1, g);
    f_ext = TypeQuelconque(FORCE_GENE_EXT_t, X1, g);
    dim_faite = dim;
  }
  // Both vectors are read with the numbering of the principal assembly, so they must have been
  // assembled with it.
  const Nb_assemb cas = assemblage_principal->Nb_cas_assemb();
  lesMail->Quelconque_glob_vers_local(X1, f_ext_glob, f_ext, cas);
  lesMail->Quelconque_glob_vers_local(X1, f_int_glob, f_int, cas);
}

// On the first call after a restart, puts the forces read from the record into the global vectors,
// then sends these to the nodes. Later calls find the lists empty and only do the transfer.
void Algori::Passage_aux_noeuds_F_int_t_et_F_ext_t(LesMaillages* lesMail)
{
  const Nb_assemb cas = assemblage_principal->Nb_cas_assemb();
  if (!forces_t_de_reprise.empty())
  {
    // the forces at t of the record read, at the nodes' positions of today's numbering
    for (const auto& [noe, f] : forces_t_de_reprise)
    {
      // Each record holds the internal forces followed by the external ones. With 6 values, m is
      // 3: f(1) to f(3) are internal and f(4) to f(6) external.
      const int m = f.Taille() / 2;
      if (!(noe->Existe_ici(X1) && noe->En_service(X1)))
        continue;
      // The position is an offset placed before the node's first component: with s = 6 and m = 3,
      // entries 7 to 9 are written. A negative offset, or one that would run past either vector,
      // makes the node be skipped.
      const int s = noe->PosiAssemb(cas.n);
      if (s < 0 || s + m > F_int_t.Taille() || s + m > F_ext_t.Taille())
        continue;
      for (int k = 1; k <= m; ++k)
      {
        F_int_t(s + k) = f(k);
        F_ext_t(s + k) = f(m + k);
      }
    }
    // Emptying the list makes this a one-time step; otherwise the old forces would overwrite the
    // current ones at each call. The flag records that the restart forces have been taken up.
    forces_t_de_reprise.clear();
    forces_t_reprises = true;
  }
  if (!ecart_energies_lu.empty())
  {
    // Sized like the internal forces and zeroed, so nodes missing from the record, or skipped
    // below, keep a gap of 0.
    ecart_energies_de_reprise.Change_taille(F_int_t.Taille());
    ecart_energies_de_reprise.Zero();
    for (const auto& [noe, d] : ecart_energies_lu)
    {
      if (!(noe->Existe_ici(X1) && noe->En_service(X1)))
        continue;
      const int s = noe->PosiAssemb(cas.n);
      if (s < 0 || s + d.Taille() > ecart_energies_de_reprise.Taille())
        continue;
      for (int k = 1; k <= d.Taille(); ++k)
        ecart_energies_de_reprise(s + k) = d(k);
    }
    ecart_energies_lu.clear();
  }
  // Comes last, so that the nodes receive the restart forces when there were some.
  Forces_t_aux_noeuds(lesMail, F_int_t, F_ext_t);
}

void Algori::Temps_CPU_KVpp_to_lesTempsCpu(const LesCondLim& lesCondLim, const Charge& charge,
                                           const LesContacts& lesContacts)
{
  // These four times are measured by the managers and copied into the members first, because the
  // loop below reads them through Compteur_CPU as numbers 11, 12, 15 and 16.
  temps_CL = lesCondLim.Temps_cpu_CL();
  temps_CLL = lesCondLim.Temps_cpu_CLL();
  temps_chargement = charge.Temps_cpu_chargement();
  temps_rech_contact = lesContacts.Temps_cpu_Contact();
  for (int i = 1; i <= 18; ++i) lesTempsCpu(i)(1) = static_cast<double>(Compteur_CPU(i).Temps_CPU_User());
}

void Algori::Ajout_Temps_CPU_KVpp_to_lesTempsCpu(Tableau<Temps_CPU_KVpp>& lesTsCpu)
{
  // The table belongs to the caller and is indexed up to 18 below, so another size stops the run.
  // The times are added to what it already holds, which lets several algorithms accumulate in one
  // table.
  if (lesTsCpu.Taille() != 18)
  {
    std::cout << "\n erreur de dim de tableau: dim lesTsCpu= " << lesTsCpu.Taille() << " au lieu de 18 !! "
              << "\n Algori::Ajout_Temps_CPU_KVpp_to_lesTempsCpu(... ";
    Sortie(1);
  }
  // Counters 11 to 16 belong to the shared managers or are not summed.
  for (int i = 1; i <= 18; ++i)
    if (i <= 10 || i >= 17)
      lesTsCpu(i) += Compteur_CPU(i);
}

void Algori::Arret_du_comptage_CPU()
{
  for (int i = 1; i <= 18; ++i) Compteur_CPU(i).Arret_du_comptage();
}

void Algori::Sortie_temps_cpu(const LesCondLim& lesCondLim, const Charge& charge, const LesContacts& lesContacts)
{
  // Refreshes the counters owned by the managers before the report reads them.
  Temps_CPU_KVpp_to_lesTempsCpu(lesCondLim, charge, lesContacts);
  entreePrinc->Ouverture_fichier_temps_cpu();
  std::ostream& sort = *entreePrinc->Sort_temps_cpu();
  double total = 0.;
  // Only initialisation, update, equilibrium, saving and output during the run make up the total.
  // The other counters are also shown as shares of it, so the eighteen percentages need not add up
  // to 100.
  for (int i : {1, 2, 3, 7, 8}) total += static_cast<double>(Compteur_CPU(i).Temps_CPU_User());
  // Keeps the divisor of the percentages above zero when no time was counted.
  if (total < ConstMath::trespetit)
    total = ConstMath::trespetit;

  sort << "\n==========================================================================";
  sort << "\n        Korvel++ :  bilan des temps pour l'algorithme: " << Nom_TypeCalcul(TypeDeCalcul());
  sort << "\n==========================================================================\n";
  ParaGlob::Sortie_Version(sort);
  sort << " (version avec le plus de verifications pendant le calcul et les I/O ) ";
  sort << "\n \n ---------------  temps_locaux_ecoules_en_milliseconde (horloge murale): ---------";
  // The fixed notation and the precision stay set on the stream, so the former state is saved here
  // and put back at the end.
  const std::ios_base::fmtflags anciens = sort.flags();
  const std::streamsize ancienne_precision = sort.precision();
  sort << std::fixed << std::setprecision(2);
  // The times are in milliseconds, so a total of 2500 prints as 2.50.
  sort << "\n ---> tps_total_algo " << "(" << std::setw(6) << total / 1000. << " )   ";
  struct Ligne
  {
    const char* libelle;
    const char* marque;
    int compteur;
  };
  // The rows follow the reading order of the report, not the counter order; the last field links
  // each row to its counter. The sixth row, for instance, reads counter 13.
  static const Ligne lignes[18] = {
      {"\n tps_InitAlgo        ", "(", 1},     {"\n tps_MiseAJourAlgo   ", "(", 2},
      {"\n tps_CalEquilibre    ", "(", 3},     {"\n tps_MatSmLoc        ", ".(", 4},
      {"\n tps_SmLoc           ", ".(", 5},    {"\n tps_lois_comp       ", "..(", 13},
      {"\n tps_metrique_KSM    ", "...(", 14}, {"\n tps_chargement      ", ".(", 15},
      {"\n tps_rech_contact    ", ".(", 16},   {"\n tps_contactMatSmLoc ", ".(", 9},
      {"\n tps_contactSmLoc    ", ".(", 10},   {"\n tps_CL              ", ".(", 11},
      {"\n tps_CLL             ", ".(", 12},   {"\n tempsCalMasse       ", ".(", 17},
      {"\n tempsCalViscoNum    ", ".(", 18},   {"\n tps_ResSystLineaire ", "(", 6},
      {"\n tps_Sauvegarde      ", "(", 7},     {"\n tps_SortieFilCalcul ", "(", 8}};
  for (const Ligne& l : lignes)
  {
    const Temps_CPU_KVpp& t = Compteur_CPU(l.compteur);
    // The width holds for the next value only and is set again on each row. A counter of 500
    // against a total of 2000 prints 25.00.
    sort << l.libelle << l.marque << std::setw(6) << static_cast<double>(t.Temps_CPU_User()) * 100. / total
         << " % )   " << t.Temps_CPU_User_milli();
  }
  sort << "\n";
  sort.flags(anciens);
  sort.precision(ancienne_precision);
}
