#include "laws/framework/Loi_comp_abstraite.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "points/PtIntegMecaInterne.h"
#include "enums/EnumFonction_nD.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "laws/framework/VerifCoefLoi.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "kinematics/Deformation.h"
#include "enums/Ddl_enum_etendu.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Whether a display function is defined inline in the law (then the law owns it).
bool Interne(const Fonction_nD* f) { return f != nullptr && f->NomFonction() == "_"; }

// Writes the size and the names of a list of quantities.
void Ecrit_liste(std::ostream& sort, const char* entete, const std::list<EnumTypeQuelconque>& li)
{
  sort << entete << li.size() << " ";
  for (EnumTypeQuelconque e : li)
    sort << NomTypeQuelconque(e) << " ";
}

// Reads back a list written by Ecrit_liste (the list is cleared first).
void Lit_liste(std::istream& ent, std::list<EnumTypeQuelconque>& li)
{
  std::string mot;
  int n = -1;
  ent >> mot >> n;
  KV_VERIF(!ent.fail() && n >= 0, "\n erreur en lecture de la liste " << mot << " taille illisible ou negative "
                                                                      << "\n Loi_comp_abstraite::Lecture_don_base_info(...");
  li.clear();
  for (int i = 0; i < n; ++i)
  {
    ent >> mot;
    KV_VERIF(!ent.fail(), "\n erreur en lecture d'une grandeur de la liste, fin des donnees apres " << i << " noms sur "
                                                                                                 << n
                                                                                                 << "\n Loi_comp_abstraite::Lecture_don_base_info(...");
    li.push_back(Id_nomTypeQuelconque(mot));
  }
}

}  // namespace

// ------------------------------------------------------------------ saved state

double Loi_comp_abstraite::SaveResul::Deformation_plastique()
{
  std::cout << "\n méthode non implanté pour cette loi de comportement"
            << "\n SaveResul::Deformation_plastique()";
  Sortie(1);
}

// ------------------------------------------------------------------ construction

Loi_comp_abstraite::Loi_comp_abstraite() = default;

Loi_comp_abstraite::Loi_comp_abstraite(Enum_comp id_compor, Enum_categorie_loi_comp id_categorie, int dimension_loi)
    : LoiAbstraiteGeneral(id_compor, dimension_loi, id_categorie, SIG11)
{
}

Loi_comp_abstraite::Loi_comp_abstraite(const std::string& nom, Enum_categorie_loi_comp id_categorie,
                                       int dimension_loi)
    : LoiAbstraiteGeneral(nom, dimension_loi, id_categorie, SIG11)
{
}

Loi_comp_abstraite::Loi_comp_abstraite(const Loi_comp_abstraite& a)
    : LoiAbstraiteGeneral(a),
      type_de_deformation(a.type_de_deformation),
      listQuelc_mis_en_acces_localement(a.listQuelc_mis_en_acces_localement),
      listdeTouslesQuelc_dispo_localement(a.listdeTouslesQuelc_dispo_localement),
      permet_affichage(a.permet_affichage),
      fonction_nD_affichage(a.fonction_nD_affichage),
      list_quelc_affichage(a.list_quelc_affichage),
      thermo_dependant(a.thermo_dependant),
      dilatation(a.dilatation),
      temps_cpu_loi(a.temps_cpu_loi)
{
  // an inline function belongs to each law: the copy gets its own
  if (Interne(a.fonction_nD_affichage))
    fonction_nD_affichage = Fonction_nD::New_Fonction_nD(*a.fonction_nD_affichage);
  Relie_quelc_affichage();
}

Loi_comp_abstraite::~Loi_comp_abstraite()
{
  for (TenseurBB* t : {epsBB_totale, epsBB_therm, delta_epsBB_totale, delta_epsBB_therm, DepsBB_totale, DepsBB_therm,
                       DepsBB_umat})
    delete t;
  Libere_fonction_affichage();
}

void Loi_comp_abstraite::Libere_fonction_affichage()
{
  if (Interne(fonction_nD_affichage))
    delete fonction_nD_affichage;
  fonction_nD_affichage = nullptr;
}

void Loi_comp_abstraite::Relie_quelc_affichage()
{
  tab_quelc_affichage.Change_taille(static_cast<int>(list_quelc_affichage.size()));
  int i = 1;
  for (TypeQuelconque& q : list_quelc_affichage)
    tab_quelc_affichage(i++) = &q;
}

// ------------------------------------------------------------------ stopping defaults

double Loi_comp_abstraite::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  std::cout << "\n erreur , aucun module d'young equivalent n'est defini pour cette loi ";
  Affiche();
  Sortie(1);
}

double Loi_comp_abstraite::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  std::cout << "\n erreur , aucun module de compressibilite  equivalent n'est defini pour cette loi ";
  Affiche();
  Sortie(1);
}

double Loi_comp_abstraite::Eps33BH(SaveResul*) const
{
  std::cout << "\n erreur , la methode Eps33BH() n'est defini pour cette loi ";
  Affiche();
  Sortie(1);
}

double Loi_comp_abstraite::Eps22BH(SaveResul*) const
{
  std::cout << "\n erreur , la methode Eps22BH() n'est defini pour cette loi ";
  Affiche();
  Sortie(1);
}

const Vecteur* Loi_comp_abstraite::d_HsurH0(SaveResul*, Vecteur&) const
{
  std::cout << "\n erreur , la methode d_HsurH0() n'est defini pour cette loi ";
  Affiche();
  Sortie(1);
}

double Loi_comp_abstraite::BsurB0(SaveResul*) const
{
  std::cout << "\n erreur , la methode BsurB0() n'est defini pour cette loi ";
  Affiche();
  Sortie(1);
}

const Vecteur* Loi_comp_abstraite::d_BsurB0(SaveResul*, Vecteur&) const
{
  std::cout << "\n erreur , la methode d_BsurB0() n'est defini pour cette loi ";
  Affiche();
  Sortie(1);
}

void Loi_comp_abstraite::Calcul_dsigma_deps(bool, TenseurHH&, TenseurBB&, TenseurBB&, TenseurBB&, double&, double&,
                                            TenseurHH&, TenseurHHHH&, EnergieMeca&, const EnergieMeca&, double&,
                                            double&, const Met_abstraite::Umat_cont&)
{
  std::cout << "\n ERREUR: methode non encore implante !!!!"
            << "\n methode  Loi_comp_abstraite::Calcul_dsigma_deps (...";
  Affiche();
  Sortie(1);
}

void Loi_comp_abstraite::Grandeur_particuliere(bool, List_io<TypeQuelconque>&, SaveResul*, std::list<int>&) const {}

void Loi_comp_abstraite::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>&) const {}

// ------------------------------------------------------------------ the point being computed

void Loi_comp_abstraite::Signature_pti_encours(std::ostream& sort) const
{
  if (ptintmeca_en_cours != nullptr)
    sort << " mail: " << ptintmeca_en_cours->Nb_mail() << " ele: " << ptintmeca_en_cours->Nb_ele()
         << " npti: " << ptintmeca_en_cours->Nb_pti();
}

void Loi_comp_abstraite::Def_type_deformation(Deformation& def) const
{
  def.Change_type_de_deformation(type_de_deformation);
}

bool Loi_comp_abstraite::Existe_stockage_grandeurs_quelconques(EnumTypeQuelconque enu) const
{
  return std::find(listdeTouslesQuelc_dispo_localement.begin(), listdeTouslesQuelc_dispo_localement.end(), enu) !=
         listdeTouslesQuelc_dispo_localement.end();
}

// ------------------------------------------------------------------ display level

int Loi_comp_abstraite::Permet_affichage()
{
  if (fonction_nD_affichage != nullptr)
    return Cal_permet_affichage();
  if (permet_affichage != 0)
    return permet_affichage;
  return ParaGlob::NiveauImpression();
}

int Loi_comp_abstraite::Cal_permet_affichage()
{
  Fonction_nD& f = *fonction_nD_affichage;
  const Tableau<double>* tab = nullptr;
  if (f.NbVariable_locale() == 0)
    tab = f.Valeur_pour_variables_globales();
  else
  {
    // the arguments at the point being computed, at t+dt, in the absolute frame, with no
    // metric record
    List_io<Ddl_enum_etendu>& li_scal = f.Li_enu_etendu_scalaire();
    Valeur_multi_interpoler_ou_calculer(true, TEMPS_tdt, li_scal, nullptr, nullptr, nullptr, nullptr, val_ddl_FnD);
    Valeurs_Tensorielles_interpoler_ou_calculer(true, TEMPS_tdt, f.Li_equi_Quel_evolue(), nullptr, nullptr, nullptr,
                                                nullptr);
    const Tableau<EnumTypeQuelconque>& tab_enu = f.Tab_enu_quelconque();
    Tableau<const TypeQuelconque*>* tqi = nullptr;
    if (tab_enu.Taille() > 0)
    {
      Valeurs_quelconque_interpoler_ou_calculer(true, TEMPS_tdt, tab_enu, list_quelc_affichage, nullptr, nullptr,
                                                nullptr, nullptr);
      tqi_FnD.Change_taille(tab_quelc_affichage.Taille());
      for (int i = 1; i <= tab_quelc_affichage.Taille(); ++i) tqi_FnD(i) = tab_quelc_affichage(i);
      tqi = &tqi_FnD;
    }
    tab = f.Valeur_FnD_Evoluee(&val_ddl_FnD, &li_scal, &f.Li_equi_Quel_evolue(), tqi, nullptr);
  }
  KV_VERIF(tab->Taille() == 1, "\nErreur : la fonction nD relative a l'affichage dans la loi de comportement "
                                   << " doit calculer un vecteur de dimention 1 or le tableau de retour est de taille "
                                   << tab->Taille() << " ce n'est pas normal !\n"
                                   << " Loi_comp_abstraite::Cal_permet_affichage()\n");
  permet_affichage = static_cast<int>((*tab)(1));
  return permet_affichage;
}

// ------------------------------------------------------------------ reading

void Loi_comp_abstraite::Lecture_type_deformation_et_niveau_commentaire(UtilLecture& entreePrinc,
                                                                        LesFonctions_nD& lesFonctionsnD,
                                                                        bool lire_nouvelle_ligne, bool affichage_deja_lu)
{
  if (lire_nouvelle_ligne)
    entreePrinc.NouvelleDonnee();
  type_de_deformation = DEFORMATION_STANDART;
  lieu_mesure_lue.clear();
  auto contient = [&](const char* mot) { return entreePrinc.ligne_filtree.find(mot) != std::string::npos; };
  bool lire_type = contient("type_de_deformation");
  bool lire_affichage = contient("permet_affichage_");
  // each keyword is taken once: a repeated one is left to the caller with its record; a
  // level given in the law's own records already counts
  bool type_lu = false, affichage_lu = affichage_deja_lu || permet_affichage_lu;
  if (affichage_lu && contient("permet_affichage_"))
  {
    std::istringstream l(entreePrinc.ligne_filtree);
    std::string m;
    while (l >> m && m != "permet_affichage_") {}
    if (m == "permet_affichage_")
      VerifCoefLoi::Mot_de_trop(entreePrinc, Id_comport(), m, "permet_affichage_ et sa valeur (une seule fois)");
  }
  lire_affichage = lire_affichage && !affichage_lu;
  std::string mot;
  bool mot_deja_lu = false;  // the other keyword, met after the first on the same record
  std::string type_lu_nom;    // the measure as written
  while (lire_type || lire_affichage)
  {
    if (!mot_deja_lu)
      *entreePrinc.flot_donnee >> mot;
    mot_deja_lu = false;
    if (mot == "type_de_deformation" && lire_type)
    {
      std::string& nom = type_lu_nom;
      *entreePrinc.flot_donnee >> nom;
      type_de_deformation = Id_nom_type_deformation(nom);
      // the strain of the other measures is not computed by the kinematics
      if (type_de_deformation != DEFORMATION_STANDART && type_de_deformation != DEFORMATION_LOGARITHMIQUE)
      {
        std::cout << "\n erreur en lecture : la mesure de deformation " << nom
                  << " n'est pas disponible dans cette version pour une loi de comportement, "
                  << "seules DEFORMATION_STANDART et DEFORMATION_LOGARITHMIQUE sont utilisables "
                  << "\n Loi_comp_abstraite::Lecture_type_deformation_et_niveau_commentaire(.. ";
        Sortie(1);
      }
      lire_type = false;
      type_lu = true;
      mesure_lue = type_de_deformation;
      lieu_mesure_lue = (ParaGlob::Francais() ? "fichier " : "file ") + entreePrinc.Nom_fichier_courant() +
                        (ParaGlob::Francais() ? " ligne " : " line ") +
                        std::to_string(entreePrinc.Numero_ligne_courante());
    }
    else if (mot == "permet_affichage_" && lire_affichage)
    {
      Lecture_permet_affichage(&entreePrinc, lesFonctionsnD);
      lire_affichage = false;
      affichage_lu = true;
    }
    else
    {
      std::cout << "\n erreur*** : on a lue " << mot << " et on attendait un des deux mots clefs suivant: "
                << " type_de_deformation ou permet_affichage_ "
                << "\n Loi_comp_abstraite::Lecture_type_deformation_et_niveau_commentaire(.. ";
      Sortie(1);
    }
    // the other keyword may follow on the same record, and nothing else
    std::string suite;
    if (*entreePrinc.flot_donnee >> suite)
    {
      if ((suite == "type_de_deformation" && !type_lu) || (suite == "permet_affichage_" && !affichage_lu))
      {
        mot = suite;
        mot_deja_lu = true;
        lire_type = (suite == "type_de_deformation");
        lire_affichage = !lire_type;
        continue;
      }
      VerifCoefLoi::Mot_de_trop(entreePrinc, Id_comport(), suite,
                                mot == "type_de_deformation" ? "type_de_deformation " + type_lu_nom
                                                             : std::string("permet_affichage_ et sa valeur"));
    }
    entreePrinc.NouvelleDonnee();
    lire_type = !type_lu && contient("type_de_deformation");
    lire_affichage = !affichage_lu && contient("permet_affichage_");
  }
  // a keyword given again on the next record would be taken for the next material's name
  std::istringstream suivant(entreePrinc.ligne_filtree);
  std::string premier;
  suivant >> premier;
  if (premier == "type_de_deformation" && type_lu)
    VerifCoefLoi::Mot_de_trop(entreePrinc, Id_comport(), premier, "type_de_deformation " + type_lu_nom + " (une seule fois)");
  if (premier == "permet_affichage_" && affichage_lu)
    VerifCoefLoi::Mot_de_trop(entreePrinc, Id_comport(), premier, "permet_affichage_ et sa valeur (une seule fois)");
  // the laws held take this one's measure (an outer law's tail sets it again for all)
  Impose_mesure(type_de_deformation);
}

void Loi_comp_abstraite::Impose_mesure(Enum_type_deformation m)
{
  type_de_deformation = m;
  for (int i = 1; i <= Nb_lois_tenues(); ++i)
    if (Loi_tenue(i) != nullptr) Loi_tenue(i)->Impose_mesure(m);
}

namespace {

// a measure's name as written in the command file (the standard one is printed with a blank before it)
std::string Nom_mesure(Enum_type_deformation m)
{
  std::string n = Nom_type_deformation(m);
  return n.erase(0, n.find_first_not_of(' '));
}

}  // namespace

void Loi_comp_abstraite::Verifie_mesures_tenues(UtilLecture& entree) const
{
  for (int i = 1; i <= Nb_lois_tenues(); ++i)
  {
    const Loi_comp_abstraite* l = Loi_tenue(i);
    if (l == nullptr) continue;
    if (!l->lieu_mesure_lue.empty() && l->mesure_lue != type_de_deformation)
    {
      std::cout << "\n erreur en lecture de la loi " << Nom_comp(Id_comport()) << " : sa loi interne "
                << Nom_comp(l->Id_comport()) << " donne la mesure de deformation " << Nom_mesure(l->mesure_lue)
                << " (" << l->lieu_mesure_lue << "), la loi qui la contient " << Nom_mesure(type_de_deformation)
                << " : une loi interne recoit la mesure de la loi qui la contient, donnee par "
                << "type_de_deformation apres la fin de celle-ci ";
      entree.MessageBuffer("** erreur en lecture de la loi " + Nom_comp(Id_comport()) + " : mesure de la loi interne " +
                           Nom_comp(l->Id_comport()) + " **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    l->Verifie_mesures_tenues(entree);
  }
}

void Loi_comp_abstraite::Verifie_mesure_de(const Loi_comp_abstraite& l, const std::string& nom) const
{
  if (l.lieu_mesure_lue.empty() || l.mesure_lue == type_de_deformation) return;
  std::cout << "\n erreur en lecture de la loi " << Nom_comp(Id_comport()) << " : la loi " << Nom_comp(l.Id_comport())
            << " du materiau " << nom << " donne la mesure de deformation " << Nom_mesure(l.mesure_lue) << " ("
            << l.lieu_mesure_lue << "), la loi qui lui passe sa deformation " << Nom_mesure(type_de_deformation)
            << " : elle la recoit dans la mesure de celle-ci, donnee par type_de_deformation apres sa fin " << std::endl;
  Sortie(1);
}

void Loi_comp_abstraite::Lecture_permet_affichage(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD)
{
  if (entreePrinc->ligne_filtree.find("affichage_fonction_nD:") != std::string::npos)
  {
    std::string nom;
    entreePrinc->Lecture_mot_cle_et_string("Loi_comp_abstraite::Lecture_permet_affichage", "affichage_fonction_nD:",
                                           nom);
    if (nom.empty() || entreePrinc->flot_donnee->fail())
    {
      entreePrinc->MessageBuffer("**erreur en lecture**  affichage_fonction_nD:");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    Libere_fonction_affichage();
    lesFonctionsnD.Verif_nom_ou_type(nom, *entreePrinc, "** lecture d'une fonction nD d'une loi de comportement **");
    if (lesFonctionsnD.Existe(nom))
    {
      fonction_nD_affichage = lesFonctionsnD.Trouve(nom);
    }
    else
    {
      // a function kind: the function is defined here and belongs to the law
      Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
      std::unique_ptr<Fonction_nD> f(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
      f->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
      lesFonctionsnD.Lien_fonction(f.get());
      if (f->NbComposante() > 1)
      {
        std::cout << "\n erreur en lecture, la fonction " << nom << " est une fonction vectorielle a   "
                  << f->NbComposante() << " composante alors qu'elle devrait etre scalaire ! "
                  << " elle n'est donc pas utilisable !! ";
        entreePrinc->MessageBuffer("\n**erreur03** \nLoi_comp_abstraite::Lecture_permet_affichage(..(...");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      const Tableau<Ddl_enum_etendu>& args = f->Tab_enu_etendu();
      for (int i = 1; i <= args.Taille(); ++i)
        if (args(i).Nom_vide() && args(i).Enum() == TEMP)
          thermo_dependant = true;
      fonction_nD_affichage = f.release();
    }
  }
  else
  {
    int niveau = 0;
    *entreePrinc->flot_donnee >> niveau;
    if (entreePrinc->flot_donnee->fail())
    {
      entreePrinc->MessageBuffer("**erreur en lecture**  permet_affichage_");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    permet_affichage = niveau;
    Libere_fonction_affichage();
  }
  permet_affichage_lu = true;
}

// ------------------------------------------------------------------ printing

void Loi_comp_abstraite::Affiche_don_classe_abstraite() const
{
  std::cout << "\n type_de_deformation: " << Nom_type_deformation(type_de_deformation);
  Ecrit_liste(std::cout, "\n list_grandeur_particuliere_dispo_localement:taille= ",
              listdeTouslesQuelc_dispo_localement);
  Ecrit_liste(std::cout, "\n list_grandeur_particuliere_demandee_localement:taille= ",
              listQuelc_mis_en_acces_localement);
  std::cout << std::endl;
}

void Loi_comp_abstraite::Affiche_niveau_affichage() const
{
  std::cout << " niveau_affichage_local= ";
  if (fonction_nD_affichage != nullptr)
    std::cout << " controle via la fonction nD: " << fonction_nD_affichage->NomFonction()
              << " (derniere valeur: " << permet_affichage << ") ";
  else
    std::cout << permet_affichage;
}

// ------------------------------------------------------------------ restart

void Loi_comp_abstraite::Affiche_niveau_affichage(std::ostream& sort, int cas) const
{
  if (fonction_nD_affichage != nullptr)
  {
    sort << " 1 permet_affich_loi_nD: ";
    LesFonctions_nD::Ecriture_pour_base_info(sort, cas, fonction_nD_affichage);
  }
  else
  {
    sort << " 0 " << permet_affichage;
  }
}

void Loi_comp_abstraite::Lecture_permet_affichage(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD)
{
  int avec_fonction = -1;
  ent >> avec_fonction;
  KV_VERIF(!ent.fail() && (avec_fonction == 0 || avec_fonction == 1),
           "\n erreur en lecture du niveau d'affichage, indicateur 0 ou 1 attendu "
               << "\n Loi_comp_abstraite::Lecture_permet_affichage(...");
  if (avec_fonction == 1)
  {
    std::string mot;
    ent >> mot;
    KV_VERIF(mot == "permet_affich_loi_nD:", "\n erreur en lecture de la fonction nD, on attendait "
                                                 << " permet_affich_loi_nD: et on a lue " << mot
                                                 << "\n Loi_comp_abstraite::Lecture_permet_affichage(...");
    fonction_nD_affichage = lesFonctionsnD.Lecture_pour_base_info(ent, cas, fonction_nD_affichage);
  }
  else
  {
    ent >> permet_affichage;
    KV_VERIF(!ent.fail(), "\n erreur en lecture du niveau d'affichage "
                              << "\n Loi_comp_abstraite::Lecture_permet_affichage(...");
    Libere_fonction_affichage();
  }
}

void Loi_comp_abstraite::Ecriture_don_base_info(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    Ecrit_base_info_loi(sort, cas);
    sort << " \n type_deformation " << Nom_type_deformation(type_de_deformation) << " ";
    Ecrit_liste(sort, "\n list_grandeur_particuliere_dispo_localement:taille= ", listdeTouslesQuelc_dispo_localement);
    Ecrit_liste(sort, "\n list_grandeur_particuliere_demandee_localement:taille= ",
                listQuelc_mis_en_acces_localement);
  }
  sort << "\n tps_cumule_loi: " << temps_cpu_loi;
}

void Loi_comp_abstraite::Lecture_don_base_info(std::istream& ent, int cas, LesReferences& lesRef,
                                               LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  std::string mot;
  if (cas == 1)
  {
    Lect_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    ent >> mot;
    KV_VERIF(mot == "type_deformation", "\n erreur en lecture du type de deformation, nom lu: "
                                            << mot << "\n Loi_comp_abstraite::Lecture_don_base_info(...");
    ent >> mot;
    type_de_deformation = Id_nom_type_deformation(mot);
    Lit_liste(ent, listdeTouslesQuelc_dispo_localement);
    Lit_liste(ent, listQuelc_mis_en_acces_localement);
  }
  ent >> mot >> temps_cpu_loi;
}

// ------------------------------------------------------------------ command template

void Loi_comp_abstraite::Info_commande_don_LoisDeComp(UtilLecture& entreePrinc) const
{
  std::cout << "\n definition standart de la deformation (rep o (defaut) ou n)  ? ";
  std::string rep = lect_return_defaut(false, "o");
  if (rep == "o" || rep == "f" || rep == "0")
    return;
  std::ofstream* sort = entreePrinc.Commande_pointInfo();
  while (true)
  {
    std::cout << "\n -- definition du type de mesure de deformation : --- "
              << "\n (0 ou f)  (fin)               "
              << "\n (1)  Almansi (defaut) "
              << "\n (2)  Logarithmique (experimental) " << std::endl;
    rep = lect_chaine();
    // end of input ends the menu as "f" does
    if (rep.empty() || rep == "0" || rep == "f")
      return;
    std::istringstream flot(rep);
    int choix = -1;
    std::string reste;
    if (!(flot >> choix) || (flot >> reste))
    {
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
      continue;
    }
    if (choix == 2)
    {
      std::cout << "\n choix de la deformation Logarithmique ";
      if (sort != nullptr)
        *sort << "\n#    -- definition du type de deformation   (par defaut: DEFORMATION_STANDART) -- "
              << "\n           type_de_deformation    DEFORMATION_LOGARITHMIQUE ";
    }
    else if (choix != 1)
    {
      std::cout << "\n Erreur on attendait un entier entre 0 et 2 !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour stoper la definition de la deformation ";
    }
  }
}
