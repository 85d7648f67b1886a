// Static implicit calculation with contact: construction and driver.

#include "algorithms/static/ImpliNonDynaCont.h"

#include <iostream>

#include "contact/LesContacts.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "geometry/ErrInverseSinguliere.h"
#include "mesh/LesMaillages.h"

// Builds the calculation from its parameter input, makes copies of it on request and runs it from
// start to finish. Execution leaves the increments to Calcul_Equilibre, then passes the state
// reached to the requested subtypes. When an exception cuts the increments short, Execution does
// the closing work that the normal end of Calcul_Equilibre would have done. With subtypes alone,
// it skips the increments and works on the initial positions.
ImpliNonDynaCont::ImpliNonDynaCont() : Algori() {}

ImpliNonDynaCont::ImpliNonDynaCont(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                                   const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : Algori(non_dynamique_avec_contact, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc)
{
  // The code returned by the reading selects the work: 0 reads the parameters, -11 writes the
  // parameter commands, -12 needs nothing more here, and any other value stops the run.
  switch (entreePrinc.Lec_ent_info())
  {
    case 0:
      deja_lue_entete_parametre = 0;
      Algori::lecture_Parametres(entreePrinc);
      break;
    case -11: Info_commande_parametres(entreePrinc); break;
    case -12: break;
    default: Sortie(1);
  }
}

// Members absent from this list take their default values: nb_reanalyses restarts at 0, and a
// field added to the class is not copied unless it is named here.
ImpliNonDynaCont::ImpliNonDynaCont(const ImpliNonDynaCont& algo) : Algori(algo) {}

ImpliNonDynaCont::~ImpliNonDynaCont() = default;

Algori* ImpliNonDynaCont::New_idem(const Algori* algo) const
{
  if (algo->TypeDeCalcul() != non_dynamique_avec_contact)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo NON_DYNA_CONT "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! " << std::flush;
    Sortie(1);
  }
  // The static_cast has no check of its own and relies on the type test above. The caller owns the
  // new object.
  return new ImpliNonDynaCont(*static_cast<const ImpliNonDynaCont*>(algo));
}

void ImpliNonDynaCont::MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                     VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                     LesContacts*, Resultats*)
{
  std::cout << "\n MiseAJourAlgo(.. pas encore operationnelle " << std::flush;
  Sortie(1);
}

void ImpliNonDynaCont::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                 VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                 Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                 Resultats* resultats)
{
  // the load is set up by the calculation itself: the end of the loading is tested there,
  // before each pass
  if (soustypeDeCalcul->empty() || avec_typeDeCalcul)
  {
    try
    {
      Calcul_Equilibre(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                       charge, lesCondLim, lesContacts, resultats);
    }
    catch (ErrSortie&)
    {
      // a stop within an increment whose data cannot go on: the results give the last
      // converged increment
      if (!Arret_dans_l_increment_marque())
        throw;
      Arret_dans_l_increment(*charge);
      // Calcul_Equilibre stops this timer only on its normal way out, which the exception skipped.
      tempsCalEquilibre.Arret_du_comptage();
      // The increment type held by Calcul_Equilibre was a local variable, lost with the exception,
      // so the final output needs one set here.
      OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::INCRE_COURANT;
      Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                               charge, lesCondLim, lesContacts, resultats, type_incre);
    }
    catch (ErrInverseSinguliere&)
    {
      // a face or an element crushed flat met out of the passes that cut the step
      std::cout << "\n *** erreur : un tenseur sans inverse (element ou face maitre ecrase) arrete le calcul "
                << "au temps " << ParaGlob::Variables_de_temps()->TempsCourant() << std::endl;
      // Unlike the handler above, this one has no test that rethrows: once the output is written,
      // control goes on to the subtypes.
      Arret_dans_l_increment(*charge);
      tempsCalEquilibre.Arret_du_comptage();
      OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::INCRE_COURANT;
      Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                               charge, lesCondLim, lesContacts, resultats, type_incre);
    }
  }
  if (soustypeDeCalcul->empty())
    return;
  // For example, a non-empty list with avec_typeDeCalcul false fails the first test of this
  // method, so Calcul_Equilibre never runs and the subtypes work at TEMPS_0.
  if (avec_typeDeCalcul)
    Passe_sous_types(TEMPS_tdt, lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  else
  {
    // nothing is computed: the meshes stand at their initial positions
    lesMail->Travail_tdt();
    lesMail->Init_Xi_t_et_tdt_de_0();
    Passe_sous_types(TEMPS_0, lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  }
}
