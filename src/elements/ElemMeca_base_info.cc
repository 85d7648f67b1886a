// The mechanical element's section of the restart record.

#include <iomanip>
#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "elements/ElemMeca.h"
#include "elements/ElemMeca_StabMembBiel.h"
#include "points/LesPtIntegMecaInterne.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/DdlElement.h"

namespace {

// Header, then each present record of a per-point table; nothing when entry 1 is absent.
template <class R>
void Ecrit_table_pti(std::ostream& sort, int cas, const Tableau<R*>& tab, const char* entete)
{
  // Entry 1 stands for the whole table: if it is null, nothing is written even when later entries
  // exist. Lit_table_pti makes the same test, so the tables must be allocated alike at writing and
  // at reading; otherwise the words that follow are taken for the wrong items.
  if (tab.Taille() == 0 || tab(1) == nullptr) return;
  sort << entete;
  for (int i = 1; i <= tab.Taille(); ++i)
    if (tab(i) != nullptr)
    {
      sort << "\n...pt_int= " << i << " ";
      tab(i)->Ecriture_base_info(sort, cas);
    }
}

// loi: the name of the law whose data the table holds, told with the point when they
// cannot be read (the record is then of another law); null for other tables.
template <class R>
void Lit_table_pti(std::istream& ent, int cas, const Tableau<R*>& tab, const LoiAbstraiteGeneral* loi = nullptr)
{
  if (tab.Taille() == 0 || tab(1) == nullptr) return;
  std::string mot;
  // The header is skipped as a single word, so the texts given to Ecrit_table_pti may start or end
  // with blanks or newlines but must hold none inside.
  ent >> mot;
  for (int i = 1; i <= tab.Taille(); ++i)
    if (tab(i) != nullptr)
    {
      int num = 0;
      // Skips the "...pt_int=" mark and the point number. The loop index, not num, picks the
      // record that receives the data.
      ent >> mot >> num;
      try
      {
        tab(i)->Lecture_base_info(ent, cas);
      }
      catch (ErrSortie&)
      {
        if (loi != nullptr)
          std::cout << "\n point d'integration " << i << " : les donnees lues ne sont pas celles de la loi "
                    << loi->Nom_comport() << " du calcul";
        // The message only adds context; the caller still receives the ErrSortie.
        throw;
      }
    }
}

}  // namespace

// The record is a plain sequence of words and values, so Lecture_bas_inf has to take them in
// exactly this order. Case 1 adds the material and stabilisation set-up; all that follows the
// switch is written in both cases.
void ElemMeca::Ecriture_bas_inf(std::ostream& sort, int cas)
{
  Ecri_bas_inf_element(sort, cas);
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  switch (cas)
  {
    case 1:
      sort << "masse_volumique " << masse_volumique << " " << "\n";
      sort << "dilatation_thermique " << dilatation << " ";
      sort << "\n hourglass: " << Nom_StabHourglass(type_stabHourglass) << " ";
      if (pt_StabMembBiel != nullptr)
      {
        sort << "\n stabilisation_transversale: ";
        pt_StabMembBiel->Ecriture_bas_inf(sort, 1);
      }
      else
        sort << "\n pas_de_stabilisation_transversale ";
      break;
    case 2:
      break;
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type d'écriture !\n"
               << "ElemMeca::Ecriture_bas_inf(ostream& sort,const int cas)" << " cas= " << cas << "\n");
  }
  // the stiffness the reduced hourglass control took at its first evaluation: it is
  // never recomputed, so a restarted run must get it back
  if (raid_hourglass_transitoire != nullptr)
    sort << "\n hourglass_raideur: " << *raid_hourglass_transitoire << "\n";
  // One of the two words is written in every record, so the reader finds a word here whether or
  // not the hourglass stiffness came before it.
  if (erreur_sig != nullptr)
    sort << "erreur_de_contrainte " << *erreur_sig << " " << "\n";
  else
    sort << "pas_d'erreur_contrainte \n";
  Ecrit_table_pti(sort, cas, tab_save_loi, "\n\n +-+-+-data_spec_loi_comp_meca-+-+-+ ");
  Ecrit_table_pti(sort, cas, tab_save_loi_TP, "\n\n +-+-+-data_spec_loi_comp_TP-+-+-+ ");
  Ecrit_table_pti(sort, cas, tab_save_def, "\n\n +-+-+-data_spec_def-+-+-+ ");
  sort << "\n\n E_elem_totale: " << energie_totale << "  ";
  sort << "\n   par_pti: ";
  for (int i = 1; i <= tab_energ_t.Taille(); ++i)
    sort << tab_energ_t(i) << " ";
  sort << "\n E_el_bulk= " << E_el_bulk_t << " P_el_bulk= " << P_el_bulk;
  if (pt_StabMembBiel != nullptr)
  {
    sort << "\n StabTrans 1 ";
    pt_StabMembBiel->Ecriture_bas_inf(sort, 2);
  }
  else
    sort << "\n StabTrans 0 ";
  Ecrit_LesChargeExt(sort, cas);
}

void ElemMeca::Lecture_bas_inf(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  Lect_bas_inf_element(ent, tabMaillageNoeud, cas);
  std::string mot;
  switch (cas)
  {
    case 1:
    {
      // The last two reads take "hourglass:" and then the name of the type, so mot ends up holding
      // that name for the conversion below.
      ent >> mot >> masse_volumique >> mot >> dilatation >> mot >> mot;
      type_stabHourglass = Id_Nom_StabHourglass(mot.c_str());
      ent >> mot;
      // The former stabiliser is dropped before the record is examined, so an element whose record
      // has none ends up without one.
      Supprime_StabMembBiel(pt_StabMembBiel);
      pt_StabMembBiel = nullptr;
      if (mot == "stabilisation_transversale:")
      {
        pt_StabMembBiel = new StabMembBiel();
        pt_StabMembBiel->Lecture_bas_inf(ent, 1);
      }
      break;
    }
    case 2:
      break;
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type de lecture !\n"
               << "ElemMeca::Lecture_bas_inf (istream& ent,const int cas)" << " cas= " << cas << "\n");
  }
  // The stiffness block is optional, so one word is read ahead. If it opens that block, the block
  // is consumed and the next word read, so in both cases mot holds the stress error word at the
  // next test.
  ent >> mot;
  if (mot == "hourglass_raideur:")
  {
    // Read into a local matrix, so that the size check comes before the stored stiffness is
    // replaced.
    Mat_pleine raid;
    ent >> raid;
    // one row per degree of freedom of the element, whatever the problem's axisymmetry
    const int n = TableauDdl().NbDdl();
    KV_VERIF(!ent.fail() && raid.Nb_ligne() == n && raid.Nb_colonne() == n,
             "\n *** erreur en lecture de la raideur d'hourglass de l'element " << num_elt << ": matrice "
                 << raid.Nb_ligne() << " X " << raid.Nb_colonne() << " illisible ou differente de " << n << " X " << n
                 << "\n ElemMeca::Lecture_bas_inf (istream& ent,const int cas)\n");
    delete raid_hourglass_transitoire;
    raid_hourglass_transitoire = new Mat_pleine(raid);
    ent >> mot;
  }
  if (mot == "erreur_de_contrainte")
  {
    if (erreur_sig == nullptr) erreur_sig = new double(0.);
    ent >> *erreur_sig;
  }
  Lit_table_pti(ent, cas, tab_save_loi, loiComp);
  Lit_table_pti(ent, cas, tab_save_loi_TP);
  Lit_table_pti(ent, cas, tab_save_def);
  ent >> mot >> energie_totale_t;
  ent >> mot;
  // The number of energies is not in the record: tab_energ_t must already have the size it had at
  // writing.
  for (int i = 1; i <= tab_energ_t.Taille(); ++i)
    ent >> tab_energ_t(i);
  ent >> mot >> E_el_bulk_t >> mot >> P_el_bulk;
  E_el_bulk = E_el_bulk_t;
  int drapeau = 0;
  ent >> mot >> drapeau;
  if (drapeau == 1)
  {
    // a record without its case-1 part (a file saved after the set-up) gets a default one
    if (pt_StabMembBiel == nullptr) pt_StabMembBiel = new StabMembBiel();
    // Count handed to the stabiliser for its case 2 data: the number of nodes when its type keeps
    // normals at the nodes, otherwise the number of integration points, or -1 without them. The
    // type must be known by now, which is why the case 1 part is read first.
    int nb = -1;
    if (Contient_Normale_au_noeud(pt_StabMembBiel->Type_stabMembrane()))
      nb = tab_noeud.Taille();
    else if (lesPtIntegMeca != nullptr)
      nb = lesPtIntegMeca->NbPti();
    pt_StabMembBiel->Lecture_bas_inf(ent, 2, nb);
  }
  Lit_LesChargeExt(ent, cas);
}
