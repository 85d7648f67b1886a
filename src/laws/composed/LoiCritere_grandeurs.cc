// Criterion law: the quantities offered to output, those stored at the points, and the
// data put in service.

#include <cmath>
#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "laws/composed/LoiCritere.h"
#include "laws/composed/Ponderation.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// n more entries of quantity e, the quantity appended with n entries when absent.
template <class Tab>
void Ajoute_crit(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e, const Tab& modele, int n)
{
  // The search stops at the first entry of kind e, so a quantity already listed by an internal law
  // is enlarged instead of being listed a second time. With 2 entries in place and n = 3 it ends
  // with 5. When the kind is absent, modele goes in as it stands, so the caller must build it with
  // n entries.
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
    {
      // A cast to a reference throws when the container is not a Tab, so whoever lists a given
      // kind has to use the same container type.
      auto& t = dynamic_cast<Tab&>(*q.Grandeur_pointee());
      t.Change_taille(t.Taille() + n);
      return;
    }
  liTQ.push_back(TypeQuelconque(e, SIG11, modele));
}

}  // namespace

void LoiCritere::Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca)
{
  for (Loi_comp_abstraite* l : lois_internes) l->Activation_donnees(tabnoeud, dilatation, lesPtMeca);
  if (loi_1D_CP2 != nullptr) loi_1D_CP2->Activation_donnees(tabnoeud, dilatation, lesPtMeca);
  for (Ponderation& p : ponderations_par_loi) p.Activation_donnees(tabnoeud, dilatation, lesPtMeca);
  // the nodal quantities of the trigger level
  if (ponder_grandeurs != nullptr) ponder_grandeurs->Activation_donnees(tabnoeud, dilatation, lesPtMeca);
  Activ_donnees(tabnoeud, dilatation, lesPtMeca);
}

void LoiCritere::Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& listEnuQuelc)
{
  // Requests for other kinds are passed over silently here; what goes into grandeurs_stockees
  // decides the containers Insertion_conteneur_dans_save_result creates.
  for (EnumTypeQuelconque e : listEnuQuelc)
    if (e == DIRECTION_PLI || e == INDIC_CAL_PLIS) grandeurs_stockees.push_back(e);
  // unique removes adjacent duplicates alone, hence the sort before it. Requests add up over
  // successive calls, and asking twice for DIRECTION_PLI still leaves one entry.
  grandeurs_stockees.sort();
  grandeurs_stockees.unique();
}

void LoiCritere::Insertion_conteneur_dans_save_result(SaveResul* saveResul)
{
  // The cast is unchecked: saveResul has to be a record of this criterion law.
  auto* s = static_cast<SaveResul_LoiCritere*>(saveResul);
  const int dim = ParaGlob::Dimension();
  // Containers are stored by kind, so a second call for the same record resets them to zero values
  // instead of adding others.
  for (EnumTypeQuelconque e : grandeurs_stockees)
  {
    if (e == DIRECTION_PLI)
      s->map_type_quelconque[e] = TypeQuelconque(e, SIG11, Tab_Grandeur_Coordonnee(Coordonnee(dim), 2));
    else if (e == INDIC_CAL_PLIS)
      s->map_type_quelconque[e] = TypeQuelconque(e, SIG11, Grandeur_scalaire_entier(0));
    else
    {
      std::cout << "\n *** erreur on demande l'acces  a : " << NomTypeQuelconque(e)
                << " or celui-ci n'est pas dispo pour la loi ";
      Affiche();
      std::cout << " revoir la mise en donnees ! " << "\n";
      Sortie(1);
    }
  }
}

void LoiCritere::ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const
{
  // The internal laws list their quantities first, so that Ajoute_crit below finds their entries
  // and enlarges them.
  for (const Loi_comp_abstraite* l : lois_internes) l->ListeGrandeurs_particulieres(absolue, liTQ);
  const int dim = ParaGlob::Dimension();
  switch (type_critere)
  {
    // The membrane criterion needs loi_1D_CP2 to be set before this call; the other criteria do
    // not use it here.
    case PLISSEMENT_MEMBRANE: loi_1D_CP2->ListeGrandeurs_particulieres(absolue, liTQ); break;
    case PLISSEMENT_BIEL:
    case RUPTURE_SIGMA_PRINC:
    case RUPTURE_EPS_PRINC: break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type de critere defini= " << Nom_Critere_Loi(type_critere)
                << "  !\n"
                << "\n LoiCritere::ListeGrandeurs_particulieres(...";
      Sortie(1);
  }
  if (type_critere == PLISSEMENT_MEMBRANE || type_critere == PLISSEMENT_BIEL)
  {
    const Tab_Grandeur_Coordonnee dir(Coordonnee(dim), 2);
    liTQ.push_back(TypeQuelconque(DIRECTION_PLI, SIG11, dir));
    liTQ.push_back(TypeQuelconque(DIRECTION_PLI_NORMEE, SIG11, dir));
    if (type_critere == PLISSEMENT_MEMBRANE)
      liTQ.push_back(TypeQuelconque(INDIC_CAL_PLIS, SIG11, Grandeur_scalaire_entier(0)));
  }
  // One slot per internal law is reserved in each of the five tables below, in addition to the
  // slots the internal laws may have asked for themselves.
  const int n = static_cast<int>(lois_internes.size());
  TenseurHH* zeroHH = NevezTenseurHH(dim, 0.);
  const Tableau<double> zeros(n, 0.);
  Ajoute_crit(liTQ, contrainte_individuelle_a_chaque_loi_a_t, Tab_Grandeur_TenseurHH(*zeroHH, n), n);
  // The tensor is a model owned by this method, and is freed once the list entry has been built
  // from it.
  delete zeroHH;
  Ajoute_crit(liTQ, ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, Tab_Grandeur_scalaire_double(zeros), n);
  Ajoute_crit(liTQ, ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, Tab_Grandeur_scalaire_double(zeros), n);
  Ajoute_crit(liTQ, ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, Tab_Grandeur_scalaire_double(zeros), n);
  Ajoute_crit(liTQ, FONC_PONDERATION, Tab_Grandeur_scalaire_double(zeros), n);
}

void LoiCritere::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                       std::list<int>& decompte) const
{
  auto* s = static_cast<SaveResul_LoiCritere*>(saveResul);
  const int dim = ParaGlob::Dimension();
  auto id = decompte.begin();
  // The list and the counters advance together: *id is the number of slots already filled in the
  // quantity at *it. Both must have the same order, and the loop stops at the end of the shorter
  // one.
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decompte.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    // A quantity carrying a name is not one of those filled here; continue still advances both
    // iterators, so the pairing holds.
    if (!enu.Nom_vide()) continue;
    switch (enu.EnumTQ())
    {
      case DIRECTION_PLI:
      case DIRECTION_PLI_NORMEE:
      {
        if (type_critere != PLISSEMENT_MEMBRANE && type_critere != PLISSEMENT_BIEL)
        {
          std::cout << "\nErreur : valeur incorrecte du type de critere defini= " << Nom_Critere_Loi(type_critere)
                    << "  !\n"
                    << "\n LoiCritere::Grandeur_particuliere(...";
          Sortie(1);
        }
        auto& tab = dynamic_cast<Tab_Grandeur_Coordonnee&>(*it->Grandeur_pointee());
        // Directions exist once a frame is stored. For a membrane the state must also be 2 or 3,
        // because a point that became taut again may still hold the frame of an earlier wrinkled
        // state.
        const bool avec = s->V_P_sig != nullptr &&
                          (type_critere == PLISSEMENT_BIEL || s->cas_cal_plis == 2 || s->cas_cal_plis == 3);
        const bool norme = enu.EnumTQ() == DIRECTION_PLI_NORMEE;
        for (int a = 1; a <= 2 && a <= tab.Taille(); ++a)
        {
          Coordonnee& c = tab.Element(a).ConteneurCoordonnee();
          if (c.Dimension() != dim) c.Change_dim(dim);
          // Zeroing first means a direction that does not apply is output as zero and not as the
          // value left by the previous point.
          for (int k = 1; k <= dim; ++k) c(k) = 0.;
          if (!avec || (a == 2 && type_critere == PLISSEMENT_BIEL)) continue;
          // With eps_pli(1) = -0.02 and a first vector (1, 0, 0), DIRECTION_PLI gives (-0.02, 0,
          // 0) and DIRECTION_PLI_NORMEE gives (1, 0, 0).
          const double f = norme ? 1. : s->eps_pli(a);
          for (int k = 1; k <= dim && k <= (*s->V_P_sig)(a).Dimension(); ++k) c(k) = f * (*s->V_P_sig)(a)(k);
        }
        break;
      }
      case INDIC_CAL_PLIS:
        *dynamic_cast<Grandeur_scalaire_entier&>(*it->Grandeur_pointee()).ConteneurEntier() =
            (type_critere == PLISSEMENT_MEMBRANE || type_critere == PLISSEMENT_BIEL) ? s->cas_cal_plis : 0;
        break;
      case contrainte_individuelle_a_chaque_loi_a_t:
      {
        auto& tab = dynamic_cast<Tab_Grandeur_TenseurHH&>(*it->Grandeur_pointee());
        // Slots are numbered from 1 and the counter from 0. With 3 stresses and *id = 0, slots 1
        // to 3 are filled and *id is left at 3, so a nested law that outputs the same quantity
        // continues at slot 4.
        for (std::size_t i = 0; i < s->l_sigoHH_t.size(); ++i)
        {
          TenseurHH& c = tab.Element(*id + 1).RefConteneurTenseur();
          // Dimensions are compared without their sign; a plain assignment serves equal sizes, and
          // the other branch converts between sizes.
          if (std::abs(c.Dimension()) == std::abs(s->l_sigoHH_t[i]->Dimension()))
            c = *s->l_sigoHH_t[i];
          else
            c.Affectation_trans_dimension(*s->l_sigoHH_t[i], true);
          ++(*id);
        }
        break;
      }
      case ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T:
      case ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T:
      case ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T:
      {
        auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
        for (const EnergieMeca& e : s->l_energ_t)
        {
          const EnumTypeQuelconque q = enu.EnumTQ();
          tab(*id + 1) = (q == ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T)   ? e.EnergieElastique()
                         : (q == ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T) ? e.DissipationPlastique()
                                                                                  : e.DissipationVisqueuse();
          ++(*id);
        }
        break;
      }
      case FONC_PONDERATION:
        if (avec_ponderation)
        {
          auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
          // The bound on f_ponder_t covers a record that holds fewer weights than the law has
          // coefficients.
          for (std::size_t i = 0; i < coef_ponderation_par_loi.size() && i < s->f_ponder_t.size(); ++i)
          {
            tab(*id + 1) = s->f_ponder_t[i];
            ++(*id);
          }
        }
        break;
      default: break;
    }
  }
  // The same counters are passed on after this law has filled its own slots, so the internal laws
  // write behind them. Law i is paired with record i, which requires both lists to keep the same
  // order.
  for (std::size_t i = 0; i < lois_internes.size() && i < s->liste_des_SaveResul.size(); ++i)
    lois_internes[i]->Grandeur_particuliere(absolue, liTQ, s->liste_des_SaveResul[i], decompte);
  switch (type_critere)
  {
    case PLISSEMENT_MEMBRANE:
      // Without a stored frame no wrinkle direction has been computed at this point, and the
      // wrapper is not asked for anything.
      if (s->V_P_sig != nullptr)
        loi_1D_CP2->Grandeur_particuliere(absolue, liTQ, s->liste_des_SaveResul.front(), decompte);
      break;
    case PLISSEMENT_BIEL: break;
    case RUPTURE_SIGMA_PRINC:
    case RUPTURE_EPS_PRINC:
      std::cout << "\nwarning : pour l'instant rien il n'y a rien de prevu en sortie "
                << " de specifique pour les criteres: RUPTURE_SIGMA_PRINC et RUPTURE_EPS_PRINC, a completer !!!\n"
                << "\n LoiCritere::Grandeur_particuliere(...";
      Sortie(1);
    default:
      std::cout << "\nErreur : valeur incorrecte du type de critere defini= " << Nom_Critere_Loi(type_critere)
                << "  !\n"
                << "\n LoiCritere::Grandeur_particuliere(...";
      Sortie(1);
  }
}
