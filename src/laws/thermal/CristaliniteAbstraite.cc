/*
 * Creates crystallinity laws from a kind or from an existing law, so that a caller can work with
 * base class pointers alone. Every constructor, the copy one included, starts with a null point
 * history, because the law does not own the histories it works on. Both factories stop the run for
 * a kind other than HOFFMAN and HOFFMAN2.
 */
#include "laws/thermal/CristaliniteAbstraite.h"

#include <iostream>

#include "frame/Verif.h"
#include "laws/thermal/Hoffman1.h"
#include "laws/thermal/Hoffman2.h"

CristaliniteAbstraite::CristaliniteAbstraite() : CristaliniteAbstraite(CRISTA_PAS_DEFINI) {}

CristaliniteAbstraite::CristaliniteAbstraite(Enum_crista genre) : save_crista_en_cours(nullptr), genre_crista(genre) {}

CristaliniteAbstraite::CristaliniteAbstraite(const CristaliniteAbstraite& a)
    : save_crista_en_cours(nullptr), genre_crista(a.genre_crista)
{
}

CristaliniteAbstraite::~CristaliniteAbstraite() = default;

CristaliniteAbstraite* CristaliniteAbstraite::New_Cristalinite(Enum_crista genre)
{
  switch (genre)
  {
    case HOFFMAN: return new Hoffman1();
    case HOFFMAN2: return new Hoffman2();
    default: break;
  }
  KV_ARRET("\nErreur : valeur incorrecte du type de cristalinite : "
           << Nom_Enum_crista(genre) << "\n"
           << "\n CristaliniteAbstraite* CristaliniteAbstraite::New_Cristalinite(... \n");
}

CristaliniteAbstraite* CristaliniteAbstraite::New_Cristalinite(const CristaliniteAbstraite& a)
{
  switch (a.Type_Crista())
  {
    // The static_cast is unchecked and relies on genre_crista matching the real class of a, so
    // each kind needs its own case here and in the other factory.
    case HOFFMAN: return new Hoffman1(static_cast<const Hoffman1&>(a));
    case HOFFMAN2: return new Hoffman2(static_cast<const Hoffman2&>(a));
    default: break;
  }
  KV_ARRET("\nErreur : valeur incorrecte du type de cristalinite : "
           << Nom_Enum_crista(a.Type_Crista()) << "\n"
           << "\n CristaliniteAbstraite::New_Cristalinite(const CristaliniteAbstraite& co \n");
}
